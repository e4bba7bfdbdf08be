/*
 * Chooses a wording by account: overrides are tried in order before the component's own key.
 */
#include "core/localisation/LocalisedOptionsRichText.h"

#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

AbstractLocalisedObject::Option LocalisedOptionsRichText::GetActiveOption() const
{
    // Only a SCHOOL option can match, and the account is asked at each call.
    for (const LocalisedOption* option : overrideOptions) {
        if (option->type == LocalisedOption::LocalisedOptionType::SCHOOL && Singleton::Get().Account().IsSchoolUser())
            return {{option->key}, option->formatParameters};
    }
    return LocalisedRichText::GetActiveOption();
}

} // namespace Quillby
