#include "app/routes/Routing.h"
#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"
#include "screens/world/WorldState.h"

namespace Quillby {

void Router::OpenWorld(WorldStateArgs args)
{
    // A map is some learner's, and a sign-in or a logout can leave the active slot empty.
    if (ActivateProfile(Singleton::Get().Account().ProfileStore().ActiveProfileIndex()))
        GoToAccountState<WorldState>(std::move(args));
    else
        GoToHome();
}

} // namespace Quillby
