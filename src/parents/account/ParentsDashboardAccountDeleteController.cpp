#include "parents/account/ParentsDashboardAccountDeleteController.h"

#include "core/startup/Singleton.h"
#include "core/tasks/AccountTasks.h"
#include "learners/account/AccountManager.h"
#include "onboarding/signin/PasswordEye.h"
#include "parents/ParentsDefines.h"
#include "parents/account/ParentsDashboardAccountDeleteView.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

namespace {

/// Belongs to no screen: a deleted account must leave the device whatever becomes of the one that asked.
Task<bool> DeleteAccount(QString password)
{
    AccountManager& account = Singleton::Get().Account();
    if (!account.HasUser())
        co_return false;
    // A copy, so that the stored user never holds a password.
    const auto request = std::make_shared<User>(*account.UserStore().User());
    request->password = std::move(password);
    const bool isDeleted = co_await AccountDeletionTask::Execute(request);
    // Its sessions went with it, so there is none to end on the backend.
    if (isDeleted)
        account.HandleLogout();
    co_return isDeleted;
}

} // namespace

void ParentsDashboardAccountDeleteController::Initialize()
{
    using Self = ParentsDashboardAccountDeleteController;
    view = CreateChild<ParentsDashboardAccountDeleteView>(
        ParentsDefines::Resources::PARENTS_DASHBOARD_ACCOUNT_DELETION_VIEW);
    for (Button* cancel : {view->BackButton(), view->PasswordCancelButton()})
        cancel->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    view->DeleteAccountButton()->OnClick.Subscribe(this, &Self::HandleDeleteClicked);
    view->CompleteButton()->OnClick.Subscribe(this, &Self::HandleCompleteClicked);
    BindPasswordEye(view->TogglePassword(), view->PasswordField());
    view->PasswordField()->OnValueChanged.Subscribe(this, &Self::PasswordValueChanged);
    PasswordValueChanged();
}

void ParentsDashboardAccountDeleteController::PasswordValueChanged()
{
    ConfirmButton::SetEnabled(view->DeleteAccountButton(), !view->PasswordField()->Text().isEmpty());
}

Task<> ParentsDashboardAccountDeleteController::HandleDeleteClicked()
{
    ConfirmButton::SetEnabled(view->DeleteAccountButton(), false);
    if (!co_await DeleteAccount(view->PasswordField()->Text())) {
        PasswordValueChanged();
        co_return;
    }
    view->PasswordModal()->SetActive(false);
    view->SuccessModal()->SetActive(true);
    OnDelete.Raise();
}

void ParentsDashboardAccountDeleteController::HandleCompleteClicked()
{
    OnBack.Raise();
    OnComplete.Raise();
}

} // namespace Quillby
