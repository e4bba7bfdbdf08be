/*
 * Looks texts up by name for templates, and loads the default culture's table first if nothing has
 * done so.
 */
#include "core/localisation/Texts.h"

#include "core/localisation/LocalisationDefines.h"
#include "engine/base/Log.h"
#include "toolkit/localisation/LocalisedValue.h"
#include "toolkit/localisation/Localiser.h"

namespace Quillby {

Texts::Texts(QObject* parent) : QObject(parent)
{
    if (!Localiser::Initialised())
        Guarded(LocalisationDefines::Initialise);
}

QString Texts::get(const QString& name) const
{
    const qint32 key = LocalisedValue{name}.LocalisationKey();
    // While the tables are not loaded, Localiser is not asked, and the text counts as missing.
    const auto text = Localiser::Initialised() ? Localiser::GetLocalisedString(key) : std::nullopt;
    if (!text)
        Log::Error("Localisation value not found: {0}", name);
    return text.value_or(QString());
}

} // namespace Quillby
