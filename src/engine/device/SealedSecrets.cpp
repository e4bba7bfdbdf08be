/*
 * Each secret is encrypted with libsodium's secretbox into a file of its own, under one key shared
 * by all of them. Set makes that key when there is none, while Get only reads it, so a lookup
 * never creates one. Both call sodium_init before they encrypt or decrypt, and repeated calls to
 * it are harmless.
 */
#include "engine/device/SealedSecrets.h"

#include "engine/base/Log.h"
#include "engine/device/DataFolder.h"

#include <QFile>
#include <QUrl>

#include <sodium.h>

namespace Quillby::SealedSecrets {

namespace {

/// A sealed file is the nonce followed by the authenticated ciphertext.
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QString SecretFile(const QString& name)
{
    // Encoding turns a slash into %2F, so the name "a/b" stays one file, "a%2Fb.sealed", instead
    // of reaching into a subfolder.
    return DataFolder::File("Credentials/" + QUrl::toPercentEncoding(name) + ".sealed");
}

QString KeyFile()
{
    return DataFolder::KeyPath() + "/credentials.key";
}

std::optional<QByteArray> ReadKey()
{
    auto key = DataFolder::Read(KeyFile());
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<QByteArray> ReadOrMakeKey()
{
    if (auto key = ReadKey())
        return key;
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    crypto_secretbox_keygen(Bytes(key));
    return DataFolder::Write(KeyFile(), key, true) ? std::optional(key) : std::nullopt;
}

} // namespace

std::optional<QString> Get(const QString& name)
{
    auto sealed = DataFolder::Read(SecretFile(name));
    if (!sealed)
        return std::nullopt;

    // The size test keeps the subtraction below from going negative. With a 24-byte nonce and a
    // 16-byte tag, a 45-byte file holds a 5-byte secret, and one of exactly 40 bytes holds an
    // empty one.
    if (auto key = ReadKey(); key && sealed->size() >= OVERHEAD && sodium_init() >= 0) {
        QByteArray plain(sealed->size() - OVERHEAD, 0);
        const unsigned char* nonce = Bytes(*sealed);
        const auto boxSize = static_cast<size_t>(sealed->size() - NONCE_SIZE);
        if (crypto_secretbox_open_easy(Bytes(plain), nonce + NONCE_SIZE, boxSize, nonce, Bytes(*key)) == 0)
            return QString::fromUtf8(plain);
    }
    Log::Warning("The stored credential {} cannot be unsealed", name);
    return std::nullopt;
}

bool Set(const QString& name, const QString& secret)
{
    auto key = sodium_init() >= 0 ? ReadOrMakeKey() : std::nullopt;
    if (!key)
        return false;

    QByteArray plain = secret.toUtf8();
    QByteArray sealed(OVERHEAD + plain.size(), 0);
    unsigned char* nonce = Bytes(sealed);
    // Each save draws a new nonce, because secretbox loses its secrecy when one is used twice
    // under the same key. It need not be secret, so it is stored in front.
    randombytes_buf(nonce, NONCE_SIZE);
    crypto_secretbox_easy(nonce + NONCE_SIZE, Bytes(plain), static_cast<size_t>(plain.size()), nonce, Bytes(*key));
    return DataFolder::Write(SecretFile(name), sealed, true);
}

void Delete(const QString& name)
{
    if (QFile file(SecretFile(name)); file.exists() && !file.remove())
        Log::Error("Cannot delete {}: {}", file.fileName(), file.errorString());
}

} // namespace Quillby::SealedSecrets
