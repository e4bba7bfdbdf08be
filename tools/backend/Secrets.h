#pragma once

#include <QString>

/// Passwords and session tokens. The database holds only what cannot be turned back into either.
namespace Quillby::Backend::Secrets {

QString HashPassword(const QString& password);
bool MatchesHash(const QString& password, const QString& hash);

/// That many random bytes, in hexadecimal.
QString RandomHex(int bytes);
QString Digest(const QString& token);

} // namespace Quillby::Backend::Secrets
