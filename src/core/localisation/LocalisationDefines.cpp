/*
 * Ties the app's keys to Localiser, and turns a failed lookup into a log line.
 */
#include "core/localisation/LocalisationDefines.h"

#include "engine/base/Log.h"
#include "toolkit/localisation/Localiser.h"

namespace Quillby::LocalisationDefines {

void Initialise()
{
    Localiser::Initialise(TABLE_PATH, DEFAULT_CULTURE);
}

QString Get(qint32 key)
{
    if (const auto text = Localiser::GetLocalisedString(key))
        return *text;

    // The table is searched only for a missing text. A number without an entry is logged as it
    // stands.
    const auto entry = std::ranges::find(Keys::All(), key, &Keys::Entry::key);
    Log::Error("Localisation value not found: {0}",
               entry != Keys::All().end() ? std::string(entry->member) : std::to_string(key));
    return {};
}

} // namespace Quillby::LocalisationDefines
