#pragma once

#include "engine/async/Event.h"

#include <QString>

#include <optional>

/// Turns a key into the text of the current culture. Only that culture's table is kept in memory.
namespace Quillby::Localiser {

/// Registers every table in the resource folder `path` and makes `cultureName` current, or the default culture when no
/// table serves it. Throws ArgumentException when the folder holds no table.
bool Initialise(const QString& path, const QString& cultureName);
bool Initialised();

/// False, with nothing changed, when no table serves the culture.
bool SwitchCulture(const QString& culture);
/// Accepts only a valid name in canonical form, such as "en-GB".
bool OverrideDefaultCulture(const QString& culture);
bool RevertToDefaultCulture();

QString DefaultCulture();
QString CurrentLocale();
Event<>& OnLocaleChanged();

/// Nothing when the current table lacks the key. Throws InvalidOperationException before initialisation.
std::optional<QString> GetLocalisedString(qint32 key);

} // namespace Quillby::Localiser
