/*
 * Chooses a course by a marker in the activity identifier, notes the activity on the active
 * learner and opens that course through the Router. Without a matching course or an active
 * learner, nothing is noted and the screen stays.
 */
#include "core/router/ModalNavigationController.h"

#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "learners/account/AccountManager.h"

namespace Quillby::ModalNavigationController {

void NavigateToContent(const QString& activityIdentifier)
{
    const Singleton& services = Singleton::Get();
    Router::Course target;
    // The match is case-sensitive, and an identifier with both markers opens the AbcDefinition
    // course.
    if (activityIdentifier.contains("ABC"))
        target = services.Content().GetDefinitionByType<AbcDefinition>();
    else if (activityIdentifier.contains("MBM"))
        target = services.Content().GetDefinitionByType<MoonbeamDefinition>();
    else
        Log::Info("No activity identifier set");
    Log::Info(activityIdentifier);

    const auto learner = services.Account().ProfileStore().ActiveProfile();
    if (!target || !learner)
        return;
    learner->SetModalLastPlayedActivity(activityIdentifier);
    services.Router().GoToWorld(target, 0, false);
}

} // namespace Quillby::ModalNavigationController
