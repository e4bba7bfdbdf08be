/*
 * Shows the confirmation dialog and carries out the deletion. Confirm awaits DeleteLearner and
 * raises OnDeleted on success, while Cancel raises OnBack. Closing the dialog is left to the
 * subscribers.
 */
#include "screens/profiles/DeleteProfileController.h"

#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "learners/account/AccountManager.h"

namespace Quillby {
namespace {

/// Belongs to no behaviour: a learner whom the backend has deleted leaves the device whatever becomes of the dialog.
Task<bool> DeleteLearner(int slot)
{
    AccountManager& account = Singleton::Get().Account();
    // Fetched before the wait, so that the request has its learner while the coroutine is
    // suspended.
    const auto learner = account.ProfileStore().Profiles().at(slot);
    // If the backend refuses, the device keeps its learner and the two still agree.
    if (!co_await DeleteProfileTask::Execute(account.UserStore().User(), learner))
        co_return false;
    account.ProfileStore().RemoveProfile(slot);
    co_return true;
}

} // namespace

void DeleteProfileController::Initialize(int profileIndex)
{
    using LocalisationDefines::Get;
    using Text = Keys::DeleteProfileModal;
    modal = CreateChild<ModalController>(ModalArgs{
        .title = Get(Text::Title),
        .body = Get(Text::Body),
        .buttons = {
            {Get(Text::Cancel), CoreDefines::Colors::Purple, [this] { OnBack.Raise(); }, true},
            {Get(Text::Confirm), CoreDefines::Colors::Red, [this, profileIndex] { HandleConfirm(profileIndex); }},
        }});
}

Task<> DeleteProfileController::HandleConfirm(int profileIndex)
{
    // After a failure the dialog stays and its buttons are enabled again, so the user can retry or
    // cancel.
    if (co_await DeleteLearner(profileIndex))
        OnDeleted.Raise();
    else
        modal->SetButtonsEnabled(true);
}

} // namespace Quillby
