/*
 * Checks the count of units towards a course's rewards, the view that displays it and the state
 * that opens a reward. The first test calls the calculation directly on a growing profile. The
 * second hands ready-made progress to the view and reads its pieces and buttons before and after
 * the reveal. The third gives the state bundles that cannot all be loaded and expects it to report
 * back once.
 */
#include "core/loading/LoadingView.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/Resources.h"
#include "learners/account/Profile.h"
#include "screens/rewards/RewardProgressView.h"
#include "screens/rewards/RewardsDefines.h"
#include "screens/rewards/RewardsState.h"
#include "support/BundleServer.h"
#include "support/CourseSketch.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;

std::shared_ptr<RewardDefinition> Reward(const QString& identifier, int units, int steps = 0)
{
    auto reward = std::make_shared<RewardDefinition>();
    reward->identifier = identifier;
    reward->unlockRequirement = units;
    reward->progressCount = steps;
    reward->thumbnailIcon = Resources::LoadSprite("Avatars/avatar_rhino");
    return reward;
}

TEST(RewardProgress, CountsUnitsTowardsTheNextReward)
{
    const auto course = SketchCourse("ABCDefinition", QStringList(7, "a"));
    // The rewards are out of order and two of them need three units, so the calculation has to
    // sort by requirement and to cope with a tie.
    course->rewards = {Reward("late", 6), Reward("early", 3), Reward("twin", 3)};
    Profile profile;
    const auto progressAfter = [&](const ContentDefinition& item) -> QString {
        const auto progress = RewardProgress::GetRewardProgress(*course, profile, item);
        if (!progress)
            return "none";
        return Format("{} {}/{} {} {}", progress->RewardDefinition().identifier, progress->CurrentNormalizedProgress(),
                      progress->NormalizedUnlockRequirement(), progress->IsUnlocked() ? "won" : "-",
                      progress->PreviousUnlockedCount());
    };

    QStringList results;
    for (const auto& item : course->GetActivityDefinitions()) {
        // Asked before the item is added and again after it, so progress shows only for an item
        // that finishes its unit. The profile keeps its activities, so the count grows from one
        // item to the next.
        EXPECT_EQ(progressAfter(*item), "none") << "while its unit is unfinished";
        profile.activities.push_back(std::make_shared<Activity>(item->identifier));
        results << progressAfter(*item);
    }
    // The third unit wins both rewards that need three, so two are unlocked although one is named.
    // Units four and five count from there: 4 - 3 = 1 of 6 - 3 = 3. The winning row reads in full,
    // 6/6, and the seventh unit finds no reward left.
    EXPECT_EQ(results, (QStringList{"early 1/3 - 0", "early 2/3 - 0", "early 3/3 won 2", "late 1/3 - 2", "late 2/3 - 2",
                                    "late 6/6 won 3", "none"}));
}

TEST(RewardProgressView, LaysTheEarnedPiecesAndRevealsTheNewest)
{
    struct Case {
        int steps, current, requirement;
        const char* before;
        const char* after;
    };
    const auto pieces = [] {
        QString shown;
        for (const auto* piece : FindAll<RewardProgressElement>())
            shown += piece->Object()->opacity() == 1 ? '#' : '.';
        return shown;
    };
    // The pieces shown are the whole part of the share earned: with five pieces, 5 of 10 units
    // make 2.5, so two, and 6 of 10 make three. In the second row 3 of 8 over four pieces is 1.5,
    // so the newest unit adds none.
    for (const auto& [steps, current, requirement, before, after] : {
             Case{4, 2, 4, "#...", "##.."},
             Case{8, 3, 8, "#...", "#..."},
             Case{10, 6, 10, "##...", "###.."},
             Case{3, 6, 6, "####.", "#####"},
         }) {
        SCOPED_TRACE(after);
        // The pointer turns null when the view is destroyed, which is how the checks below tell
        // whether a tap has closed it.
        const QPointer view = SceneObjectExtensions::CreateChild<RewardProgressView>(
            Scene::Stage(), RewardsDefines::Resources::PROGRESS_VIEW,
            RewardProgress{Reward("toy", requirement, steps), current, requirement, current});
        // Early enough that the newest unit is not yet counted: the label still reads one less
        // than the current number.
        Advance(0.8F);
        EXPECT_EQ(pieces(), before);
        EXPECT_NE(FindText(Format("{} / {}", current - 1, requirement)), nullptr);
        Tap(view->ContinueButton());
        ASSERT_TRUE(view) << "the buttons wait for the reveal";

        Advance(2);
        EXPECT_EQ(pieces(), after);
        EXPECT_NE(FindText(Format("{} / {}", current, requirement)), nullptr);
        EXPECT_EQ(view->RewardsButton()->ActiveSelf(), current == requirement);
        Screenshot(Format("reward-progress-{}", steps));
        Tap(current == requirement ? view->RewardsButton() : view->ContinueButton());
        Step();
        EXPECT_FALSE(view);
    }
}

TEST(RewardsState, GoesBackWhenThePayloadOrTheGameDoesNotLoad)
{
    const LogRecorder log;
    BundleServer server;
    server.Add("toy", {{"payload.json", AssetJson::Write(RewardConfig{})}});
    server.Add("SnailPet", {{"Game.qml", "Broken {"}});
    server.OpenStore();
    // The cases fail at different points: no bundle for the payload, a payload whose game has no
    // bundle, and a game whose QML does not parse.
    for (const auto& [identifier, game] :
         {std::pair{"missing", RewardType::SnailPet}, {"toy", RewardType::MeerkatHat}, {"toy", RewardType::SnailPet}}) {
        const auto reward = Reward(identifier, 1);
        reward->activityType = game;
        auto* state = SceneObjectExtensions::CreateChild<RewardsState>(Scene::Stage(), reward);
        int backs = 0;
        state->OnBack.Subscribe(state, [&] { ++backs; });
        Advance(2);
        EXPECT_EQ(backs, 1) << identifier;
        EXPECT_EQ(Find<LoadingView>(), nullptr);
    }
}

} // namespace
} // namespace Quillby
