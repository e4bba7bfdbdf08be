/*
 * Asks for confirmation, then unlocks the lessons of one learner, first in the local store and
 * then on the backend.
 */
#include "screens/profiles/UnlockActivitiesController.h"

#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "learners/account/AccountManager.h"
#include "screens/profiles/UnlockActivitiesView.h"

namespace Quillby {

void UnlockActivitiesController::Initialize(int slot)
{
    profileIndex = slot;
    const auto* view = CreateChild<UnlockActivitiesView>("Parents/UnlockActivitiesView");
    view->CancelButton()->OnClick.Subscribe(this, &UnlockActivitiesController::HandleCancelClicked);
    view->UnlockButton()->OnClick.Subscribe(this, &UnlockActivitiesController::HandleUnlockActivities);
}

Task<> UnlockActivitiesController::HandleUnlockActivities()
{
    ProfileStore& store = Singleton::Get().Account().ProfileStore();
    const auto profile = store.Profiles().at(profileIndex);
    // Changes the store's own record through the pointer, so the Save below writes it.
    profile->lessonsUnlocked = true;
    store.Save();
    // The result is not looked at: OnComplete follows a refused update too.
    co_await UpdateProfileTask::Execute(profile);
    OnComplete.Raise();
}

} // namespace Quillby
