/*
 * Switches between chooser, add form and edit form, all of which share `subState`, so opening one
 * replaces the one before. Their events drive the switching, and only back and continue from the
 * chooser leave the screen.
 */
#include "screens/profiles/ProfileState.h"

#include "core/tasks/ProfileTasks.h"
#include "screens/profiles/AddProfileController.h"
#include "screens/profiles/EditProfileController.h"
#include "screens/profiles/SelectProfileController.h"

namespace Quillby {

void ProfileState::ShowChooser()
{
    auto* chooser = OverwriteChild<SelectProfileController>(subState);
    chooser->OnBack.Subscribe(this, [this] { OnBack.Raise(); });
    chooser->OnContinue.Subscribe(this, [this] { OnContinue.Raise(); });
    chooser->OnCreate.Subscribe(this, &ProfileState::ShowAddForm);
    chooser->OnEdit.Subscribe(this, &ProfileState::ShowEditForm);
}

void ProfileState::ShowAddForm()
{
    auto* form = OverwriteChild<AddProfileController>(subState);
    form->OnBack.Subscribe(this, &ProfileState::ShowChooser);
    form->OnCreated.Subscribe(this, &ProfileState::CreateLearner);
}

void ProfileState::ShowEditForm(int profileIndex)
{
    auto* form = OverwriteChild<EditProfileController>(subState, profileIndex);
    form->OnBack.Subscribe(this, &ProfileState::ShowChooser);
    // The chooser is built anew, which is how the edited name and avatar get onto its cards.
    form->OnEdited.Subscribe(this, &ProfileState::ShowChooser);
}

Task<> ProfileState::CreateLearner(std::shared_ptr<Profile> profile)
{
    // After a failure the add form stays open with what was typed.
    if (co_await CreateProfileTask::Execute(profile))
        ShowChooser();
}

} // namespace Quillby
