/*
 * Checks the decisions made at launch: which screen to show, which course a learner prefers or
 * resumes, and which learner becomes active. The first two tests pass their facts straight to free
 * functions. The last two go through Router and first fill the course definitions, school flag or
 * profile store of the shared singleton, so their set-up has to come before the calls.
 */
#include "core/startup/FirstScreen.h"

#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "support/CourseSketch.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

std::shared_ptr<Profile> Learner(CoursePreference preference, const QStringList& completed = {})
{
    auto learner = std::make_shared<Profile>();
    learner->coursePreference = static_cast<int>(preference);
    for (const QString& identifier : completed)
        learner->activities.push_back(std::make_shared<Activity>(identifier));
    return learner;
}

/// Each course has one item: "ABC_1_1_1", "ZEL_1_1_1", "Bon_1_1_1" and "Moo_1_1_1".
ContentManager::CourseList Catalogue()
{
    return {SketchCourse("ABCDefinition", {"a"}), SketchCourse("ZELDefinition", {"a"}),
            SketchCourse("BonusDefinition", {"a"}), SketchCourse("MoonbeamDefinition", {"a"})};
}

TEST(FirstScreen, FollowsTheAccountAndItsLearners)
{
    using enum UserStatus;
    // No learners lead to EnvironmentSelect even for a registered account, and so does a guest
    // with two. WelcomeBack needs a registered account, more than one learner and a true third
    // value. The logout flag leads to SignOut for the registered account but is passed over when
    // the user is missing.
    const std::pair<LaunchFacts, FirstScreen> cases[] = {
        {{Missing, 0}, FirstScreen::EnvironmentSelect},
        {{Registered, 0}, FirstScreen::EnvironmentSelect},
        {{Guest, 2, true}, FirstScreen::EnvironmentSelect},
        {{Missing, 2, true}, FirstScreen::Course},
        {{Registered, 1, true}, FirstScreen::Course},
        {{Registered, 2, false}, FirstScreen::Course},
        {{Registered, 2, true}, FirstScreen::WelcomeBack},
        {{.userStatus = Registered, .learnerCount = 1, .hasLogoutFlag = true}, FirstScreen::SignOut},
        {{.userStatus = Missing, .learnerCount = 1, .hasLogoutFlag = true}, FirstScreen::Course},
    };
    for (int row = 0; const auto& [facts, expected] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(ChooseFirstScreen(facts), expected);
    }
}

TEST(FirstScreen, ThePreferenceMovesPastCompletedCourses)
{
    using enum CoursePreference;
    // A preference moves on only when its own course is complete: Abc stays with just the Moo item
    // done, becomes Mbm once the ABC item is done, and Complete once both are. Zel falls back to
    // None.
    const std::tuple<CoursePreference, QStringList, CoursePreference> cases[] = {
        {None, {"ABC_1_1_1"}, None}, {Abc, {"Moo_1_1_1"}, Abc},
        {Abc, {"ABC_1_1_1"}, Mbm},   {Abc, {"ABC_1_1_1", "Moo_1_1_1"}, Complete},
        {Zel, {"ZEL_1_1_1"}, None},
    };
    for (const auto& [preference, completed, expected] : cases)
        EXPECT_EQ(AdvanceCoursePreference(*Learner(preference, completed), Catalogue()), expected);
}

TEST(FirstScreen, ALearnerResumesTheLastCourseOrBeginsWithTheirOwn)
{
    using enum CoursePreference;
    Singleton::Get().Content().SetCourseDefinitions(Catalogue());
    // A completed item decides before anything else: ZEL_1_1_1 resumes its course despite the Abc
    // preference and the school flag. An item that no course contains gives no course at all, not
    // the preferred one. With nothing completed, the school flag outweighs the preference.
    const std::tuple<CoursePreference, QStringList, bool, QString> cases[] = {
        {Abc, {}, false, "ABCDefinition"},      {None, {}, false, "home"},
        {Abc, {}, true, "MoonbeamDefinition"},  {Abc, {"ZEL_1_1_1"}, true, "ZELDefinition"},
        {Abc, {"retired item"}, false, "home"},
    };
    for (const auto& [preference, completed, isSchool, expected] : cases) {
        Singleton::Get().Account().SetSchoolFlag(isSchool);
        const auto course = Router::CourseToResume(*Learner(preference, completed));
        EXPECT_EQ(course ? course->name : "home", expected);
    }
}

TEST(FirstScreen, AnEmptySlotStandsForTheFirstOccupiedOne)
{
    // This has to run while the store is still empty, when there is no learner to activate.
    EXPECT_EQ(Router::ActivateProfile(0), nullptr);

    ProfileStore& learners = Singleton::Get().Account().ProfileStore();
    learners.SetProfile(1, Learner(CoursePreference::None), false);
    learners.SetProfile(2, Learner(CoursePreference::None), false);
    // Asking for slot 0 activates 1, the first one filled. Asking for 7, past the filled slots,
    // ends with 2 active and not 1.
    for (const auto& [asked, active] : {std::pair{0, 1}, {2, 2}, {7, 2}}) {
        EXPECT_EQ(Router::ActivateProfile(asked), learners.Profiles().at(active));
        EXPECT_EQ(learners.ActiveProfileIndex(), active);
    }
}

} // namespace
} // namespace Quillby
