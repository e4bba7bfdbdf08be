#pragma once

#include <QString>

/// Small settings of this device, by key. Every change is saved at once.
/// A value that is missing, or is of the other type, reads as the fallback.
namespace Quillby::Preferences {

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void DeleteKey(const QString& key);

} // namespace Quillby::Preferences
