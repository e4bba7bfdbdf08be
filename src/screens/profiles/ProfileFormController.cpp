#include "screens/profiles/ProfileFormController.h"

#include "learners/account/AccountDefines.h"
#include "learners/account/Profile.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/profiles/ProfileFormView.h"
#include "screens/profiles/SelectAvatarController.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

void ProfileFormController::SetUpForm(ProfileFormView* form, const QString& name, const QString& avatar)
{
    formView = form;
    form->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    form->SetAvatarButton()->OnClick.Subscribe(this, &ProfileFormController::OpenAvatarPicker);
    form->Avatar()->SetSprite(AvatarListConfig::Load().GetAvatar(avatar));

    InputField* nameField = form->NameInputField();
    // Refused where it is typed, not by the backend a screen later.
    nameField->SetCharacterLimit(AccountDefines::MAX_NAME_LENGTH);
    nameField->SetText(name);
    HandleNameChanged(name);
    nameField->OnValueChanged.Subscribe(this, &ProfileFormController::HandleNameChanged);
    nameField->OnSubmit.Subscribe(this, [form] {
        // The field keeps the keyboard under a picker or a dialog.
        if (form->NameInputField()->IsReachable())
            form->ConfirmButton()->Click();
    });
}

void ProfileFormController::HandleNameChanged(const QString& name)
{
    // A name of spaces alone is no name, and the server refuses it.
    profileName = name.trimmed();
    ConfirmButton::SetEnabled(formView->ConfirmButton(), !profileName.isEmpty());
}

void ProfileFormController::OpenAvatarPicker()
{
    auto* picker = CreateChild<SelectAvatarController>(formView->Avatar()->GetSprite());
    picker->OnBack.Subscribe(this, [picker] { DestroyObjectOf(picker); });
    picker->OnAvatarSelected.Subscribe(this, [this, picker](const Sprite& avatar) {
        formView->Avatar()->SetSprite(avatar);
        DestroyObjectOf(picker);
    });
}

void ProfileFormController::WriteFormTo(Profile& profile) const
{
    profile.name = profileName;
    // An avatar that this version has no picture for is kept until another is picked.
    if (const Sprite shown = formView->Avatar()->GetSprite(); !shown.isEmpty())
        profile.avatar = AvatarListConfig::NameOf(shown);
}

} // namespace Quillby
