#include "screens/account/LogoutController.h"

#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

void LogoutController::Initialize()
{
    using LocalisationDefines::Get;
    modalController = CreateChild<ModalController>(ModalArgs{
        .title = Get(Keys::LogoutModal::Title),
        .body = Get(Keys::LogoutModal::Body),
        .buttons = {{Get(Keys::LogoutModal::Confirm), CoreDefines::Colors::Red, [this] { HandleConfirm(); }},
                    {Get(Keys::LogoutModal::Cancel), CoreDefines::Colors::Teal, [this] { HandleCancel(); }, true}},
    });
}

void LogoutController::HandleConfirm()
{
    // The account leaves the device at once, and what only the device held goes on to the backend without this
    // screen: the next one need not wait for the connection.
    LogoutRequest::Execute();
    DestroyObjectOf(modalController);
    // Where the learners could not be kept for the backend, they stay, and a dialog has said why.
    if (Singleton::Get().Account().HasUser())
        OnCancel.Raise();
    else
        OnLoggedOut.Raise();
}

void LogoutController::HandleCancel()
{
    DestroyObjectOf(modalController);
    OnCancel.Raise();
}

} // namespace Quillby
