#include "Secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

namespace Quillby::Backend::Secrets {
namespace {

/// Each hash takes tens of megabytes and all of a core for a while. Any more of them at once would
/// only crowd out the requests that need neither, and let a flood of sign-ins take the memory.
constexpr int HASHES_AT_ONCE = 2;

/// Runs `work` once a share of the hashing is free.
template <typename Work>
auto Hashing(const Work& work)
{
    static std::counting_semaphore<HASHES_AT_ONCE> shares{HASHES_AT_ONCE};
    shares.acquire();
    struct Release {
        ~Release() { shares.release(); }
    } release;
    return work();
}

} // namespace

QString HashPassword(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (Hashing([&] {
            return crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE);
        }) != 0)
        throw std::runtime_error{"Not enough memory to hash a password"};
    return hash.data();
}

bool MatchesHash(const QString& password, const QString& hash)
{
    const QByteArray bytes = password.toUtf8();
    const QByteArray text = hash.toLatin1();
    return Hashing([&] { return crypto_pwhash_str_verify(text.constData(), bytes.constData(), bytes.size()); }) == 0;
}

QString RandomHex(int bytes)
{
    QByteArray random(bytes, '\0');
    randombytes_buf(random.data(), random.size());
    return random.toHex();
}

QString Digest(const QString& token)
{
    const std::string text = token.toStdString();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return QByteArray{reinterpret_cast<const char*>(digest.data()), digest.size()}.toHex();
}

} // namespace Quillby::Backend::Secrets
