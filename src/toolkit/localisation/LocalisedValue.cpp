/*
 * Hashes a template's key name into the number that the tables use, and looks up its text through
 * the Localiser.
 */
#include "toolkit/localisation/LocalisedValue.h"

#include "engine/base/Format.h"
#include "toolkit/localisation/LocalisationKey.h"
#include "toolkit/localisation/Localiser.h"

namespace Quillby {

qint32 LocalisedValue::LocalisationKey() const
{
    return Quillby::LocalisationKey::FromName(name.toStdString());
}

QString LocalisedValue::StringValue() const
{
    const qint32 key = LocalisationKey();
    // Throws before initialisation, since only an absent key yields the notice.
    return Localiser::GetLocalisedString(key).value_or(Format("No translation found! {0}", key));
}

} // namespace Quillby
