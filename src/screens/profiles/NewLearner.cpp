#include "screens/profiles/NewLearner.h"

#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

Task<std::shared_ptr<Profile>> NewLearner::CreateAndActivate(std::shared_ptr<Profile> requested)
{
    ProfileStore& store = Singleton::Get().Account().ProfileStore();
    // Two learners may share a name, so only the slot tells the new one.
    const int slot = store.GetEmptySlotIndex();
    if (!co_await CreateProfileTask::Execute(requested))
        co_return nullptr;
    store.ActivateProfile(slot);
    co_return store.ActiveProfile();
}

} // namespace Quillby
