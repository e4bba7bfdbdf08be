#include "engine/device/CredentialStorage.h"

#include "engine/device/DataFolder.h"
#include "engine/device/SealedSecrets.h"
#include "engine/device/SystemKeychain.h"

namespace Quillby::CredentialStorage {

static bool MayUseKeychain()
{
    return !DataFolder::IsSelfContained();
}

std::optional<QString> Get(const QString& key)
{
    // A sealed copy exists only when the keychain refused the latest secret, so it is the newer of the two.
    if (auto sealed = SealedSecrets::Get(key))
        return sealed;
    return MayUseKeychain() ? SystemKeychain::Get(key) : std::nullopt;
}

bool Set(const QString& key, const QString& secret)
{
    if (!MayUseKeychain() || !SystemKeychain::Set(key, secret))
        return SealedSecrets::Set(key, secret);
    SealedSecrets::Delete(key);
    return true;
}

void Delete(const QString& key)
{
    SealedSecrets::Delete(key);
    if (MayUseKeychain())
        SystemKeychain::Delete(key);
}

} // namespace Quillby::CredentialStorage
