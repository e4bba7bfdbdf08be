/*
 * Builds a card for each stored learner, with a course label and a count of finished units, or
 * offers to add a learner when there are none. ShowLearners walks the profile slots and AddCard
 * asks StandingOf for the text, which in turn counts through the course content. A press on a
 * card, or a new guest profile, ends in Select, which activates the slot before it reports the
 * choice.
 */
#include "onboarding/overview/AccountOverviewProfilesElement.h"

#include "content/ContentManager.h"
#include "core/config/DefaultCoursePreferenceConfig.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "engine/base/Format.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "onboarding/overview/AccountOverviewProfileElement.h"
#include "screens/profiles/AvatarListConfig.h"

namespace Quillby {
namespace {

using LocalisationDefines::Get;
using Text = Keys::AccountOverviewView;

// The course label and the number of finished units that a card shows. The label may be empty.
struct Standing {
    QString course;
    qsizetype steps = 0;
};

// Returns null when the loaded content has no course of this preference, which callers use both to
// count zero and to fall back to no preference.
std::shared_ptr<CourseDefinition> FindCourse(CoursePreference preference)
{
    const auto& courses = Singleton::Get().Content().CourseDefinitions();
    const auto course = std::ranges::find(courses, preference, &CourseDefinition::CoursePreferenceIdentifier);
    return course == courses.end() ? nullptr : *course;
}

/// Only games count here, not books, videos or reviews.
qsizetype CompletedSteps(const Profile& learner, CoursePreference preference)
{
    const auto isPlayed = [&](const auto& game) {
        return ProfileExtension::IsContentComplete(learner, game->identifier);
    };
    // A step is a whole unit, finished when each activity of each of its lessons is complete. In a
    // course of three units, one unplayed game in the second leaves a count of 2. An empty list
    // passes all_of, so a lesson without activities counts as done.
    const auto isLessonDone = [&](const auto& lesson) { return std::ranges::all_of(lesson->activities, isPlayed); };
    const auto isUnitDone = [&](const auto& unit) { return std::ranges::all_of(unit->lessons, isLessonDone); };
    const auto course = FindCourse(preference);
    return course ? std::ranges::count_if(course->units, isUnitDone) : 0;
}

Standing StandingOf(const Profile& learner)
{
    using enum CoursePreference;
    const auto steps = [&](CoursePreference course) { return CompletedSteps(learner, course); };
    // When the configured default is Zel, it overrides the learner's own preference, and the card
    // gets a count but no course label.
    if (DefaultCoursePreferenceConfig::Load().defaultCoursePreference ==
        DefaultCoursePreferenceConfig::CoursePreference::Zel)
        return {{}, steps(Zel)};

    const auto preference = static_cast<CoursePreference>(learner.coursePreference);
    // Complete stands for two courses and is let through without a lookup. Any other preference
    // whose course is not in the content becomes None: a learner set to Mbm, with that course
    // absent and 4 units of Abc finished, gets the no-preference label and 4 + 0 = 4 steps.
    switch (preference == Complete || FindCourse(preference) ? preference : None) {
    case None: return {Get(Text::NoCoursePreference), steps(Abc) + steps(Mbm)};
    case Abc: return {Get(Text::Abc), steps(Abc)};
    case Mbm: return {Get(Text::Moonbeam), steps(Mbm)};
    case Complete: return {Get(Text::Complete), steps(Abc) + steps(Mbm)};
    // Catches a preference whose course exists but has no case here, and gives an empty label with
    // zero steps.
    default: return {};
    }
}

} // namespace

void AccountOverviewProfilesElement::ShowLearners()
{
    const ProfileStore& store = Singleton::Get().Account().ProfileStore();
    // Empty slots are skipped but keep their number. Learners in slots 0 and 2 get two cards that
    // activate 0 and 2, not 0 and 1.
    for (int slot = 0; slot < AccountDefines::MAX_PROFILE_COUNT; ++slot) {
        if (const auto& learner = store.Profiles().at(slot))
            AddCard(slot, *learner);
    }

    const bool hasLearners = store.GetProfilesCount() > 0;
    profilesContainer->SetActive(hasLearners);
    addProfileContainer->SetActive(!hasLearners);
    title->SetText(Get(hasLearners ? Text::ProfilesTitle : Text::ProfilesTitleAdd));
    // Subscriptions and cards are added on each call and never cleared here, so a second call
    // would double both.
    addProfileButton->OnClick.Subscribe(this, [this] { OnAddProfile.Raise(); });
    // The guest button is the one property that a template may leave out, hence the null check.
    // Where present, it shows only while there are no learners.
    if (guestButton) {
        guestButton->SetActive(!hasLearners);
        guestButton->OnClick.Subscribe(this, &AccountOverviewProfilesElement::StartAsGuest);
    }
}

void AccountOverviewProfilesElement::AddCard(int slot, const Profile& learner)
{
    const Standing standing = StandingOf(learner);
    const auto* card =
        SceneObjectExtensions::CreateChild<AccountOverviewProfileElement>(profilesContainer, profileElementTemplate);
    card->NameText()->SetText(Format(Get(Text::PlayAs), learner.name));
    card->ClassText()->SetText(standing.course);
    card->StepText()->SetText(Format(Get(Text::Step), standing.steps));
    card->AvatarIcon()->SetSprite(AvatarListConfig::Load().GetAvatar(learner.avatar));
    // The button keeps the slot number and not the learner, whose reference need not outlive this
    // call.
    card->ContinueButton()->OnClick.Subscribe(this, [this, slot] { Select(slot); });
}

void AccountOverviewProfilesElement::Select(int slot)
{
    // Activation comes first because listeners of OnProfileSelected rely on a learner being
    // active.
    Singleton::Get().Account().ProfileStore().ActivateProfile(slot);
    OnProfileSelected.Raise();
}

// The button that leads here is visible only without learners, so the new guest is taken to be in
// slot 0. If the task reports failure, nothing is selected and the overview stays as it was.
Task<> AccountOverviewProfilesElement::StartAsGuest()
{
    if (co_await CreateProfileTask::Execute(ProfileExtension::GuestProfile()))
        Select(0);
}

} // namespace Quillby
