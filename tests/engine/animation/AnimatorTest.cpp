/*
 * Plays clips written in QML on a small box and checks which ones are entered, what the box shows
 * and when events fire. Author loads the box, finds its animator and listens for entered clips;
 * the tests then set triggers, booleans, integers or floats and let time pass. Motion is read
 * through ShownX, since it does not touch the layout position. Every test also fails if anything
 * was logged as a problem.
 */
#include "engine/animation/Animator.h"
#include "engine/async/FrameLoop.h"

#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;
using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorTest : public testing::Test {
protected:
    /// Puts the clips on a box whose corner rests at the window's.
    void Author(const QString& clips)
    {
        box = Load("SceneObject { id: box; width: 10; height: 10; property real level: 5; property string trail\n"
                   "ClipAnimator {" +
                   clips + "} }");
        animator = box->GetComponent<Animator>();
        // The boxes outlive the test: what they tell goes with it.
        animator->OnClipEnter.Subscribe(lifetime, [this](const Clip* clip) { entered << clip->name; });
    }

    void TearDown() override
    {
        // Idleness belongs to the frame loop, not to the box, so it would carry over into the next
        // test.
        FrameLoop::SetIdle(false);
        EXPECT_THAT(log.Problems(), IsEmpty());
    }

    // Maps the box's origin into its parent, which takes in the transforms that the plain x leaves
    // out.
    qreal ShownX() const { return box->mapToItem(box->parentItem(), {0, 0}).x(); }

    LogRecorder log;
    Lifetime lifetime;
    SceneObject* box = nullptr;
    Animator* animator = nullptr;
    QStringList entered;
};

TEST_F(AnimatorTest, AClipEndsInItsNextItsHeldPoseOrTheLoopItInterrupted)
{
    Author(R"(Clip { name: "Idle"; loop: true }
              Clip { name: "Walk"; loop: true }
              Clip { name: "Hop"; length: 0.5; Motion { x: 30 } }
              Clip { name: "Eat"; length: 0.5; next: "Idle" }
              Clip { name: "Fall"; length: 0.5; hold: true; Motion { x: [0, 40] } })");
    // Hop has no next clip and returns to Walk, the loop it broke into; Eat names Idle instead.
    // The unknown trigger changes nothing and logs no problem. Fall holds its last pose at 40
    // rather than going back.
    for (const char* trigger : {"Walk", "Hop", "Eat", "Unknown", "Fall"}) {
        animator->SetTrigger(trigger);
        Advance(0.8F);
    }
    EXPECT_THAT(entered, ElementsAre("Walk", "Hop", "Walk", "Eat", "Idle", "Fall"));
    EXPECT_FLOAT_EQ(ShownX(), 40);
    EXPECT_EQ(box->x(), 0) << "a motion leaves the layout alone";

    animator->Rebind();
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    EXPECT_FLOAT_EQ(ShownX(), 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForTheExitTimeAndForAClipItMayFollow)
{
    Author(R"(Clip { name: "Open"; length: 1; exitTime: 1; hold: true }
              Clip { name: "Shut"; from: ["Open"]; hold: true })");
    // Shut may only follow Open, so this trigger stays pending. Once Open plays, it still has to
    // wait for the exit time: after 0.9 seconds nothing has changed, after 1.1 Shut has begun.
    animator->SetTrigger("Shut");
    Advance(0.2F);
    animator->SetTrigger("Open");
    Advance(0.9F);
    EXPECT_THAT(entered, ElementsAre("Open"));
    Advance(0.2F);
    EXPECT_THAT(entered, ElementsAre("Open", "Shut"));

    animator->SetTrigger("Shut");
    // Withdraws the pending trigger; otherwise Open would again be followed by Shut.
    animator->ResetTrigger("Shut");
    animator->SetTrigger("Open");
    Advance(2);
    EXPECT_EQ(animator->CurrentClip(), "Open");
}

TEST_F(AnimatorTest, BooleansAndIntegersChooseClips)
{
    Author(R"(Clip { name: "Idle"; loop: true }
              Clip { name: "Glow"; when: "active"; loop: true; Track { property: "level"; values: [9] } }
              Clip { name: "Second"; when: "step"; equals: 2; length: 0.2 })");
    animator->SetBool("active", true);
    Advance(0.1F);
    EXPECT_EQ(box->property("level"), 9);
    animator->SetBool("active", false);
    Advance(0.1F);
    // The track gives the property back its own value when its clip ends.
    EXPECT_EQ(box->property("level"), 5);
    // 1 matches no clip. Each 2 plays Second, even though the value is the same the second time.
    for (const int step : {1, 2, 2}) {
        animator->SetInteger("step", step);
        Advance(0.5F);
    }
    EXPECT_THAT(entered, ElementsAre("Glow", "Idle", "Second", "Idle", "Second", "Idle"));
}

TEST_F(AnimatorTest, LayersAndBlendsAddUp)
{
    Author(R"(Clip { name: "Idle"; loop: true; Motion { x: 1 } }
              Clip { layer: 1; autoplay: true; loop: true; Motion { x: 10 } }
              Clip { blend: "x"; Motion { x: [-100, 100]; curve: Motion.Linear } })");
    // Idle and layer 1 always give 1 + 10 = 11. The blend runs from -1 to 1: 0 is the middle and
    // adds nothing, 0.5 adds 50, and -7 is held at -1 and adds -100.
    for (const auto& [value, shown] : {std::pair{0.F, 11.}, {0.5F, 61.}, {-7.F, -89.}}) {
        animator->SetFloat("x", value);
        Step();
        EXPECT_FLOAT_EQ(ShownX(), shown);
    }
}

TEST_F(AnimatorTest, EventsFireInOrderOnceAPassHoweverLongTheFrame)
{
    Author(R"(speed: 45
              Clip { name: "Idle"; loop: true
                     ClipEvent { time: 0.9; onReached: box.trail += "c" }
                     ClipEvent { time: 0.4; onReached: box.trail += "b" }
                     ClipEvent { time: 0; onReached: box.trail += "a" }
                     ClipEvent { time: 0.4; method: "SetTrigger"; argument: "Called" } }
              Clip { name: "Called"; layer: 1 })");
    // At speed 45 a frame of 1/60 second covers 0.75 seconds, so three cover 2.25: two full passes
    // and the start of a third, which has not reached 0.4. The events fire by their times, not in
    // the order they are written.
    Step(3);
    EXPECT_EQ(box->property("trail"), "abcabca");
    EXPECT_THAT(entered, testing::Contains("Called"));
}

TEST_F(AnimatorTest, ALaterClipReplacesItsNamesakeAndAHiddenAnimatorWaits)
{
    Author(R"(Clip { name: "Hop"; length: 9 } Clip { name: "Hop"; length: 0.5 })");
    EXPECT_EQ(animator->ClipLength("Hop"), 0.5F);
    EXPECT_EQ(animator->ClipLength("Skip"), std::nullopt);

    animator->Play("Hop");
    // The second spent hidden does not count. Hop is still playing 0.4 seconds after the box comes
    // back, and over after 0.6, with no loop to return to.
    box->SetActive(false);
    Advance(1);
    box->SetActive(true);
    Advance(0.4F);
    EXPECT_EQ(animator->CurrentClip(), "Hop");
    Advance(0.2F);
    EXPECT_EQ(animator->CurrentClip(), "");
}

TEST_F(AnimatorTest, SlowClipsMoveAtTheirOwnRatesInTheFramesOfOneGrid)
{
    // Neither rate divides the other, so the two clips would repaint in different frames if each kept its own count.
    QList<SceneObject*> boxes;
    for (const int rate : {15, 20}) {
        Author(QString(R"(Clip { name: "Idle"; loop: true; length: 2; frameRate: %1; Motion { x: [0, 100] } })")
                   .arg(rate));
        boxes << box;
    }
    Advance(0.25F);
    QList<QList<qint64>> moves(boxes.size());
    QList<qreal> last;
    for (SceneObject* each : boxes)
        last << each->mapToItem(each->parentItem(), {0, 0}).x();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (qsizetype index = 0; index < boxes.size(); ++index) {
            const qreal x = boxes[index]->mapToItem(boxes[index]->parentItem(), {0, 0}).x();
            // Counts a move only in a frame where the shown position has changed.
            if (std::exchange(last[index], x) != x)
                moves[index] << Time::FrameCount();
        }
    }
    EXPECT_EQ(moves[0].size(), 15);
    EXPECT_EQ(moves[1].size(), 20);
    // Twenty evenly spaced moves in 60 frames would come every third frame, on odd and even ones
    // alike. On a shared grid of every other frame they are 2 or 4 frames apart, and those of the
    // slower clip fall on the same grid.
    QSet<qint64> parities;
    for (const auto& frames : moves) {
        for (const qint64 frame : frames)
            parities << frame % 2;
    }
    EXPECT_EQ(parities.size(), 1) << "every move falls on every other frame of sixty";
}

TEST_F(AnimatorTest, WhileIdleASlowLoopPlaysOutItsPassAndWaitsAtItsSeamWhileOtherClipsPlay)
{
    Author(R"(Clip { name: "Idle"; loop: true; length: 2; frameRate: 30; Motion { x: [0, 100, 0] }
                     ClipEvent { time: 0; onReached: box.trail += "i" } }
              Clip { name: "Hop"; length: 0.5; Motion { x: 30 } }
              Clip { name: "Walk"; loop: true; length: 2; Motion { x: [0, 100, 0] } }
              Clip { name: "Talk"; loop: true; length: 2; frameRate: 30; when: "talking"; restsWhenIdle: false
                     Motion { x: [0, 100, 0] } })");
    Advance(0.5F);
    // A quarter of the pass is done. One second later the clip is at 1.5 of its 2 seconds, on the
    // way back at 50, and then it stops at the seam.
    FrameLoop::SetIdle(true);
    Advance(1);
    EXPECT_NEAR(ShownX(), 50, 4) << "the pass goes on";
    Advance(1);
    EXPECT_NEAR(ShownX(), 0, 0.01);
    Advance(3);
    EXPECT_NEAR(ShownX(), 0, 0.01) << "and waits at its seam";
    // With the clock running on during the rest, the next half second would end at 6 seconds, a
    // seam, and show 0. The 50 proves that the loop waited. Its event at time 0 has fired only
    // twice: for the first pass and for this one.
    FrameLoop::SetIdle(false);
    Advance(0.5F);
    EXPECT_NEAR(ShownX(), 50, 4) << "a touch goes on from the seam";
    EXPECT_EQ(box->property("trail").toString(), "ii") << "with the new pass's first event";
    FrameLoop::SetIdle(true);
    Advance(2);

    // A clip that does not loop plays even while idle. The loop it returns to starts at its
    // beginning and rests there at once.
    animator->SetTrigger("Hop");
    Advance(0.25F);
    EXPECT_FLOAT_EQ(ShownX(), 30);
    Advance(0.5F);
    EXPECT_NEAR(ShownX(), 0, 0.01) << "back in the loop, which waits at its start";

    // Nor does a loop of the full rate, or one that shows what the app does.
    animator->SetTrigger("Walk");
    Advance(0.5F);
    EXPECT_NEAR(ShownX(), 50, 4);
    animator->SetBool("talking", true);
    Advance(0.5F);
    EXPECT_NEAR(ShownX(), 50, 4);
    // The end of Talk leads to Idle and not to Walk, the loop played before it. Idle rests when
    // idle, so it stays at 0 until the flag is lifted.
    animator->SetBool("talking", false);
    Advance(0.5F);
    EXPECT_NEAR(ShownX(), 0, 0.01);

    FrameLoop::SetIdle(false);
    Advance(0.5F);
    EXPECT_NEAR(ShownX(), 50, 4) << "and goes on from its start at a touch";
    EXPECT_THAT(entered, ElementsAre("Hop", "Idle", "Walk", "Talk", "Idle"));
}

} // namespace
} // namespace Quillby
