/*
 * Builds the report once, from the profile in one slot and the three course definitions in the
 * content catalogue. Initialize fills the view and passes each course to SetUpCourseView, which
 * asks IsStepComplete about every unit and returns whether it found a learned one. Those three
 * answers decide whether the reset button shows. Clicks leave as events, and a reset first passes
 * through the confirmation that HandleStepReset opens.
 */
#include "parents/progress/LearnerProgressController.h"

#include "content/ContentManager.h"
#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "engine/base/Format.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "parents/ParentsDefines.h"
#include "parents/progress/LearnerProgressView.h"
#include "screens/profiles/AvatarListConfig.h"

namespace Quillby {

using LocalisationDefines::Get;
using Key = Keys::LearnerProgressView;

void LearnerProgressController::Initialize(int slot)
{
    // Kept for OnResetClicked, which is raised long after this call has returned. The slot must be
    // a valid index into the stored profiles, since the next line looks it up without a check.
    profileIndex = slot;
    profile = Singleton::Get().Account().ProfileStore().Profiles().at(slot);

    const auto* view = CreateChild<LearnerProgressView>(ParentsDefines::Resources::LEARNER_PROGRESS_VIEW);
    view->ProfileTitle()->SetText(Format(Get(Key::Title), profile->name));
    view->Avatar()->SetSprite(AvatarListConfig::Load().GetAvatar(profile->avatar));
    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    view->AboutButton()->OnClick.Subscribe(this, [this] { OnAboutClicked.Raise(); });
    view->ResetAllButton()->OnClick.Subscribe(this, &LearnerProgressController::HandleStepReset);

    const ContentManager& content = Singleton::Get().Content();
    // Each result has its own variable so that all three calls run. Joined directly with ||, the
    // calls would stop at the first course with progress and leave the later courses without their
    // steps.
    const bool hasAbcProgress = SetUpCourseView(content.GetDefinitionByType<AbcDefinition>(), *view->AbcProgressView(),
                                                Get(Key::StepDescription));
    const bool hasMbmProgress = SetUpCourseView(content.GetDefinitionByType<MoonbeamDefinition>(),
                                                *view->MbmProgressView(), Get(Key::StepDescriptionMbm));
    const bool hasZelProgress = SetUpCourseView(content.GetDefinitionByType<ZELDefinition>(), *view->ZelProgressView(),
                                                Get(Key::StepDescriptionZel));
    view->ResetAllButton()->SetActive(hasAbcProgress || hasMbmProgress || hasZelProgress);
}

bool LearnerProgressController::IsStepComplete(const UnitDefinition& unit) const
{
    // Captures this to reach the profile; the learner is the same for every activity of the unit.
    const auto isDone = [this](const auto& activity) {
        return ProfileExtension::IsContentComplete(*profile, activity->identifier);
    };
    // One unfinished activity in any lesson is enough to fail the unit. With lessons of two and
    // one activities, all three must be complete.
    return std::ranges::all_of(unit.lessons,
                               [&](const auto& lesson) { return std::ranges::all_of(lesson->activities, isDone); });
}

bool LearnerProgressController::SetUpCourseView(const std::shared_ptr<CourseDefinition>& course,
                                                const LearnerProgressCourseView& courseView,
                                                const QString& description) const
{
    // A missing course counts as no progress, so it cannot bring up the reset button by itself.
    if (!course)
        return false;
    bool hasProgress = false;
    int number = 0;
    // Steps are created in the order of the units and numbered from 1. If the first and third of
    // three units are learned, the row reads 1, 2, 3 with 1 and 3 in the learned colour, and the
    // result is true.
    for (const auto& unit : course->units) {
        const bool isLearned = IsStepComplete(*unit);
        const LearnerStepView* step = courseView.CreateStep();
        step->Number()->SetText(QString::number(++number));
        step->SetComplete(isLearned);
        hasProgress |= isLearned;
    }
    // The course's own line appears from the first learned step on. A course without units also
    // ends here with the no-progress text.
    courseView.Description()->SetText(hasProgress ? description : Get(Key::NoProgress));
    return hasProgress;
}

void LearnerProgressController::HandleStepReset()
{
    // Nothing is reset here: confirming only raises OnResetClicked with the stored slot, and
    // cancelling runs an empty handler.
    ModalController::OpenSelfClosing(
        Object(), {
                      .body = Format(Get(Key::WarningModalDescription), Label::Escape(profile->name)),
                      .buttons = {{Get(Key::ModalConfirm), CoreDefines::Colors::Purple,
                                   [this] { OnResetClicked.Raise(profileIndex); }},
                                  {Get(Key::ModalCancel), CoreDefines::Colors::Teal, [] {}, true}},
                      .hasTitle = false,
                  });
}

} // namespace Quillby
