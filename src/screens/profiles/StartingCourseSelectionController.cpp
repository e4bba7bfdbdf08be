/*
 * Lets the user pick a first course for a learner who exists only in memory, then creates the
 * learner and raises the event that fits the button. Each pick is written into `newProfile` at
 * once, so the request takes the last one. Closing raises OnClose without creating anything.
 */
#include "screens/profiles/StartingCourseSelectionController.h"

#include "content/model/catalogue/CoursePreference.h"
#include "core/startup/Singleton.h"
#include "engine/base/Format.h"
#include "learners/account/AccountManager.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/profiles/NewLearner.h"
#include "screens/profiles/StartingCourseSelectionView.h"

namespace Quillby {

void StartingCourseSelectionController::Initialize(std::shared_ptr<Profile> profile)
{
    newProfile = std::move(profile);
    view = CreateChild<StartingCourseSelectionView>(AccountDefines::Resources::STARTING_COURSE_SELECTION_VIEW);
    view->ProfileImage()->SetSprite(AvatarListConfig::Load().GetAvatar(newProfile->avatar));
    // Each label's text is its own format, which the result overwrites, so this can be done only
    // once a view.
    for (Label* label : {view->QuestionText(), view->AbcCopy(), view->MbmCopy()})
        label->SetText(Format(label->Text(), newProfile->name));

    // Sets a course and a single tick before any click, so that continuing straight away still
    // sends a preference.
    PickCourse(true);
    view->PickAbcButton()->OnClick.Subscribe(this, [this] { PickCourse(true); });
    view->PickMbmButton()->OnClick.Subscribe(this, [this] { PickCourse(false); });

    AccountManager& account = Singleton::Get().Account();
    // One place is for this learner, who is not stored yet, and one for the next. With a limit of
    // 4, the button shows at 2 stored learners but not at 3.
    const bool hasRoomForTwo = account.ProfileStore().GetProfilesCount() + 2 <= AccountDefines::MAX_PROFILE_COUNT;
    view->AddProfileButton()->SetActive(hasRoomForTwo && account.HasUser() && !account.IsCleverUser());

    view->ContinueButton()->OnClick.Subscribe(
        this, [this] { CreateProfileAndThen([this] { OnContinueToWorld.Raise(isAbcWorld); }); });
    view->AddProfileButton()->OnClick.Subscribe(this,
                                                [this] { CreateProfileAndThen([this] { OnAddProfile.Raise(); }); });
    view->CloseButton()->OnClick.Subscribe(this, [this] { OnClose.Raise(); });
}

void StartingCourseSelectionController::PickCourse(bool isAbc)
{
    isAbcWorld = isAbc;
    newProfile->coursePreference = static_cast<int>(isAbc ? CoursePreference::Abc : CoursePreference::Mbm);
    view->AbcTick()->SetActive(isAbc);
    view->MbmTick()->SetActive(!isAbc);
}

// `next` is taken by value, because it runs after the request, when the click handler that made it
// has returned.
Task<> StartingCourseSelectionController::CreateProfileAndThen(Action next)
{
    view->ContinueButton()->SetInteractable(false);
    if (co_await NewLearner::CreateAndActivate(newProfile))
        next();
    else
        view->ContinueButton()->SetInteractable(true);
}

} // namespace Quillby
