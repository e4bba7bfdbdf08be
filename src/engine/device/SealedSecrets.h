#pragma once

#include <QString>

#include <optional>

/// Secrets encrypted in the data folder under a random key that is kept apart from it, in an owner-only file.
/// This keeps them out of backups and copies of the data; unlike a keychain, it does not hide them from the user's
/// other programs.
namespace Quillby::SealedSecrets {

/// None when the secret is missing, has been tampered with or has lost its key.
std::optional<QString> Get(const QString& name);
bool Set(const QString& name, const QString& secret);
void Delete(const QString& name);

} // namespace Quillby::SealedSecrets
