/*
 * Reads the name once, at Start; without an active profile the label keeps its text.
 */
#include "screens/rewards/ProfileName.h"

#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

void ProfileName::Start()
{
    if (const auto profile = Singleton::Get().Account().ProfileStore().ActiveProfile())
        textComponent->SetText(profile->name);
}

} // namespace Quillby
