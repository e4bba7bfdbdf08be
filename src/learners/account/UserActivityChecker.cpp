#include "learners/account/UserActivityChecker.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "engine/async/FrameLoop.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "learners/account/AccountManager.h"
#include "learners/assignments/AssignmentManager.h"

namespace Quillby {
namespace {

QPointer<UserActivityChecker> instance;

void LogOutIdleUser()
{
    // The account leaves the device at once, and the next pupil need not wait for the connection.
    LogoutRequest::Execute();
    if (Singleton::Get().Account().HasUser())
        return;

    AssignmentManager& assignments = Singleton::Get().AssignmentManager();
    assignments.DestroyModal();
    // The closed dialog's button would have done this; without it the next learner gets no assignments.
    assignments.SetAllowNotifications(true);

    Singleton::Get().Router().GoToEnvironmentSelect();
}

} // namespace

void UserActivityChecker::Initialize(float logoutTime)
{
    if (!instance)
        instance = Scene::CreateObject("UserActivity")->AddComponent<UserActivityChecker>();
    instance->logoutTime = logoutTime;
    instance->NoteInput();
}

void UserActivityChecker::DestroyUserActivityChecker()
{
    DestroyObjectOf(instance);
    instance = nullptr;
}

void UserActivityChecker::HandleLogout()
{
    if (instance)
        instance->isSessionOver = true;
    DestroyUserActivityChecker();
    CheckLogoutFlag();
}

bool UserActivityChecker::IsLogoutFlagSet()
{
    return Preferences::HasKey(IS_LOGOUT_NEEDED_KEY);
}

bool UserActivityChecker::CheckLogoutFlag()
{
    const bool isSet = Preferences::HasKey(IS_LOGOUT_NEEDED_KEY);
    if (isSet)
        Preferences::DeleteKey(IS_LOGOUT_NEEDED_KEY);
    return isSet;
}

void UserActivityChecker::Awake()
{
    Input::OnActivity().Subscribe(this, &UserActivityChecker::NoteInput);
}

void UserActivityChecker::Update()
{
    // A finger that rests on the screen raises no events.
    if (Input::TouchCount() > 0)
        NoteInput();
    if (!isLoggingOut && Time::UnscaledNow() - lastActionTime > logoutTime) {
        isLoggingOut = true;
        LogOutIdleUser();
    }
}

void UserActivityChecker::NoteForeground(bool isInForeground) const
{
    if (isInForeground)
        CheckLogoutFlag();
    else if (!isSessionOver)
        Preferences::SetInt(IS_LOGOUT_NEEDED_KEY, 1);
}

void UserActivityChecker::NoteInput()
{
    lastActionTime = Time::UnscaledNow();
}

} // namespace Quillby
