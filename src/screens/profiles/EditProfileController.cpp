/*
 * Edits one learner's record through the form, two toggle groups and the unlock and delete
 * dialogs. Initialize takes the shared record from the store and must run first, as the handlers
 * rely on it and on the view. Confirm writes the name and avatar, saves on the device and then
 * sends the record to the backend. The dialogs report back through events, on which this
 * controller closes them, refreshes the form or raises its own OnBack.
 */
#include "screens/profiles/EditProfileController.h"

#include "content/ContentManager.h"
#include "content/model/catalogue/CoursePreference.h"
#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "learners/account/AccountManager.h"
#include "screens/profiles/DeleteProfileController.h"
#include "screens/profiles/EditProfileView.h"
#include "screens/profiles/UnlockActivitiesController.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {
namespace {

Event<>& ClickOf(const ButtonMultiToggleController& group, int index)
{
    return group.ToggleButtons().at(index)->GetButton()->OnClick;
}

} // namespace

void EditProfileController::Initialize(int slot)
{
    const ProfileStore& store = Singleton::Get().Account().ProfileStore();
    profileIndex = slot;
    // Shares the record with the store rather than copying it, so a later Save of the store
    // includes what the toggles changed.
    profile = store.Profiles().at(slot);

    editProfileView = CreateChild<EditProfileView>(AccountDefines::Resources::EDIT_PROFILE_VIEW);
    SetUpForm(editProfileView, profile->name, profile->avatar);
    editProfileView->ConfirmButton()->OnClick.Subscribe(this, &EditProfileController::HandleConfirm);
    editProfileView->UnlockAllButton()->OnClick.Subscribe(this, &EditProfileController::HandleUnlockAll);
    editProfileView->DeleteButton()->OnClick.Subscribe(this, &EditProfileController::HandleDelete);
    // The last learner cannot be deleted: with a count of 1 the button is hidden, with 2 it shows.
    editProfileView->DeleteButton()->SetActive(store.GetProfilesCount() > 1);
    UpdateUnlockButton();
    SetUpGameRoomToggle();
    SetUpWorkingOnToggle();
}

void EditProfileController::SetUpGameRoomToggle()
{
    ButtonMultiToggleController& group = *editProfileView->GameRoomVisibility();
    // Button 0 means visible and button 1 hidden. The current state is shown before the clicks are
    // wired, so showing it cannot write to the profile.
    group.SwitchButton(profile->gameRoomVisible ? 0 : 1);
    ClickOf(group, 0).Subscribe(this, [this] { profile->gameRoomVisible = true; });
    ClickOf(group, 1).Subscribe(this, [this] { profile->gameRoomVisible = false; });
}

void EditProfileController::SetUpWorkingOnToggle()
{
    ButtonMultiToggleController& group = *editProfileView->WorkingOn();
    const auto preference = static_cast<CoursePreference>(profile->coursePreference);
    // Complete lights the whole group and None clears it, while Abc and Mbm light one button each.
    // Any other stored value leaves the group as it was.
    if (preference == CoursePreference::Complete || preference == CoursePreference::None)
        group.SwitchAll(preference == CoursePreference::Complete);
    else if (preference == CoursePreference::Abc || preference == CoursePreference::Mbm)
        group.SwitchButton(preference == CoursePreference::Abc ? 0 : 1);

    ClickOf(group, 0).Subscribe(this, [this] { profile->coursePreference = static_cast<int>(CoursePreference::Abc); });
    ClickOf(group, 1).Subscribe(this, [this] { profile->coursePreference = static_cast<int>(CoursePreference::Mbm); });
    // With fewer than two courses there is nothing to choose between, so the group is hidden.
    group.Object()->SetActive(Singleton::Get().Content().CourseDefinitions().size() > 1);
}

void EditProfileController::UpdateUnlockButton()
{
    ConfirmButton::SetEnabled(editProfileView->UnlockAllButton(), !profile->lessonsUnlocked);
}

void EditProfileController::HandleUnlockAll()
{
    auto* dialog = CreateChild<UnlockActivitiesController>(profileIndex);
    dialog->OnBack.Subscribe(this, [dialog] { DestroyObjectOf(dialog); });
    dialog->OnComplete.Subscribe(this, [this, dialog] {
        DestroyObjectOf(dialog);
        // Reads `lessonsUnlocked` again, so the button greys once the dialog has set it.
        UpdateUnlockButton();
    });
}

Task<> EditProfileController::HandleConfirm()
{
    // Blocks a second confirm while the first is awaited.
    editProfileView->ConfirmButton()->SetInteractable(false);
    WriteFormTo(*profile);
    // Saved before the request, so the edits stay on the device even if the backend cannot be
    // reached.
    Singleton::Get().Account().ProfileStore().Save();
    if (co_await UpdateProfileTask::Execute(profile))
        OnEdited.Raise();
    else // Greyed, so that it does not look alive while it waits for the name to change.
        ConfirmButton::SetEnabled(editProfileView->ConfirmButton(), false);
}

Task<> EditProfileController::HandleDelete()
{
    NetworkManager& network = Singleton::Get().Network();
    // Checked before the dialog opens, because a deletion begins on the backend and could not
    // succeed offline.
    if (co_await network.IsOffline()) {
        network.DisplayLostConnectionModal();
        co_return;
    }
    auto* dialog = OverwriteChild<DeleteProfileController>(deleteDialog, profileIndex);
    dialog->OnBack.Subscribe(this, [dialog] { DestroyObjectOf(dialog); });
    dialog->OnDeleted.Subscribe(this, [this] { OnBack.Raise(); });
}

} // namespace Quillby
