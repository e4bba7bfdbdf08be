/*
 * Fills the add-learner form and turns it into a profile on confirm. Initialize must run first,
 * since it creates the view that the other methods use. The finished profile leaves through
 * OnCreated, and the subscriber decides what becomes of it.
 */
#include "screens/profiles/AddProfileController.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/startup/Singleton.h"
#include "learners/account/AccountDefines.h"
#include "learners/account/Profile.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/profiles/AddProfileView.h"

namespace Quillby {

void AddProfileController::Initialize()
{
    addProfileView = CreateChild<AddProfileView>(AccountDefines::Resources::ADD_PROFILE_VIEW);
    addProfileView->NameInputField()->Placeholder()->SetText(
        LocalisationDefines::Get(Keys::AddProfileView::ProfileNameField));
    addProfileView->ConfirmButton()->OnClick.Subscribe(this, &AddProfileController::HandleConfirm);
    addProfileView->SetAvatarIconButton()->OnClick.Subscribe(this, [this] { OpenAvatarPicker(); });
    // The form starts with no name and with the guest profile's avatar.
    SetUpForm(addProfileView, {}, ProfileExtension::GuestProfile()->avatar);
}

void AddProfileController::ToggleCloseButton(bool state)
{
    addProfileView->BackButton()->SetActive(state);
}

void AddProfileController::HandleConfirm()
{
    // Each confirm builds a fresh profile, so a retry after a failure does not reuse the earlier
    // object.
    const auto profile = std::make_shared<Profile>();
    WriteFormTo(*profile);
    profile->createdAt = DateTime::Now();
    Singleton::Get().Analytics().LogEvent(AnalyticsClient::Events::AddAnotherChild,
                                          {{"Name", profile->name}, {"Id", profile->id}});
    OnCreated.Raise(profile);
}

} // namespace Quillby
