#pragma once

#include <QString>

#include <optional>

/// The desktop's keychain. Each call blocks until the keychain answers; having none is an ordinary failure.
namespace Quillby::SystemKeychain {

std::optional<QString> Get(const QString& key);
bool Set(const QString& key, const QString& secret);
void Delete(const QString& key);

} // namespace Quillby::SystemKeychain
