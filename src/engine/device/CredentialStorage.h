#pragma once

#include <QString>

#include <optional>

/// The device's protected store for secrets: the system keychain, or sealed files where there is none.
namespace Quillby::CredentialStorage {

std::optional<QString> Get(const QString& key);
/// False, with an error in the log, when the secret could not be kept anywhere.
bool Set(const QString& key, const QString& secret);
void Delete(const QString& key);

} // namespace Quillby::CredentialStorage
