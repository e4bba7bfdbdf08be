/*
 * Loads small scenes from text, steps time by hand and reads back callbacks, properties, sounds
 * and positions. The SkeletonTriggerAnimator tests share LoadFigure and pin down when a callback
 * is accepted, refused and called; the AnimationGlue tests check what clips, idle time and
 * movement do to the objects around them.
 */
#include "activities/glue/SkeletonTriggerAnimator.h"
#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;

// `clips` is scene source, pasted into a ClipAnimator that stands beside the component under test
// on the same object.
SkeletonTriggerAnimator* LoadFigure(const QString& clips)
{
    return Load("SceneObject { SkeletonTriggerAnimator {} ClipAnimator {" + clips + "} }")
        ->GetComponent<SkeletonTriggerAnimator>();
}

TEST(SkeletonTriggerAnimator, AWaitEndsWithItsClipOrWhereTheTemplateSays)
{
    // "Plain" ends with its own length, after 1 second. "Early" ends as it is entered, after 0.
    // "Late" passes on to "Then", whose exit sends the trigger "Late", so its wait is 1 + 1 = 2.
    auto* figure = LoadFigure(R"(
        Clip { name: "Plain"; length: 1; hold: true }
        Clip { name: "Early"; length: 1; SendTriggerEnter {} }
        Clip { name: "Late"; length: 1; next: "Then" }
        Clip { name: "Then"; length: 1; SendTriggerExit { trigger: "Late" } })");
    // "Plain" comes twice: leaving the earlier pass must not end the later wait.
    for (const auto& [trigger, seconds] : {std::pair{"Plain", 1.}, {"Plain", 1.}, {"Early", 0.}, {"Late", 2.}}) {
        bool isOver = false;
        const double start = Time::Now();
        figure->SetTrigger(trigger, {figure, [&] { isOver = true; }});
        ASSERT_TRUE(StepUntil([&] { return isOver; }, 5)) << trigger;
        EXPECT_NEAR(Time::Now() - start, seconds, 0.06) << trigger;
    }
}

TEST(SkeletonTriggerAnimator, ANameTakesOneCallbackAtATimeAndIsFreeAgainInsideIt)
{
    const LogRecorder log;
    auto* figure = LoadFigure(R"(Clip { name: "Hop"; length: 0.5 })");
    QStringList calls;
    const Callback<> again{figure, [&] { calls << "again"; }};
    // Sets the same trigger from inside its own callback, which works only if the name is freed
    // before the callback runs.
    const auto first = [&] {
        calls << "first";
        figure->SetTrigger("Hop", again);
    };
    figure->SetTrigger("Hop", {figure, first});
    // The first callback is still pending, so this one is dropped and logs the one problem
    // expected below.
    figure->SetTrigger("Hop", {figure, [&] { calls << "refused"; }});
    // Nothing waits on "Skip", so ending it must neither call anything nor log.
    figure->TriggerExit("Skip");
    // Long enough for two passes of "Hop", 0.5 each.
    Advance(1.2F);
    EXPECT_THAT(calls, testing::ElementsAre("first", "again"));
    EXPECT_THAT(log.Problems(), testing::ElementsAre("Trigger: Hop is already waiting on a callback. Cannot have "
                                                     "multiple callbacks for a trigger."));
}

TEST(SkeletonTriggerAnimator, KeepsOnlyAWaitThatAClipWillEnd)
{
    const LogRecorder log;
    auto* figure = LoadFigure(R"(Clip { name: "Idle"; loop: true }
                                 Clip { name: "Sulk"; when: "mood"; equals: 1; length: 0.5; hold: true })");
    int calls = 0;
    const Callback<> count{figure, [&] { ++calls; }};
    // Asked twice on purpose: had the first refusal left its callback behind, the second would log
    // "already waiting".
    EXPECT_FALSE(figure->SetTrigger("Nope", count));
    EXPECT_FALSE(figure->SetTrigger("Nope", count));
    // "Sulk" answers "mood" at 1 only, so a value of 2 starts no clip that could end the wait.
    EXPECT_FALSE(figure->SetInteger("mood", 2, count));
    EXPECT_TRUE(figure->SetInteger("mood", 1, count));
    Advance(0.8F);
    EXPECT_EQ(calls, 1);
    // "Sulk" holds its last pose, and the same value does not start it again.
    EXPECT_FALSE(figure->SetInteger("mood", 1, count));
    Advance(0.8F);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Problems().filter("already waiting").size(), 0);
    EXPECT_EQ(log.Problems().filter("answers the trigger \"Nope\"").size(), 2);
}

TEST(AnimationGlue, ClipsReachMachinesObjectsAndSounds)
{
    const Lifetime lifetime;
    QStringList heard;
    AudioDevice::Instance().OnClipStarted.Subscribe(lifetime, [&](const AudioClip& clip) { heard << clip.Name(); });
    // "DropCards" hides the cards and plays the sound "drop". "Rev" names a sound that is not
    // listed, and "Skid" comes after the audio was disabled, so "thud" is heard once. The clip's
    // end sends ARRIVED, which moves the machine to "Parked".
    SceneObject* game = Load(R"(SceneObject {
        property string reached: machine.activeState
        StateMachine { id: machine; name: "loop"
            MachineState { name: "Riding"; transitions: ({ARRIVED: "Parked"}) }
            MachineState { name: "Parked" } }
        SceneObject { id: cards; objectName: "Cards" }
        SceneObject {
            AntBikerSetActiveOnEvent { setActiveObjects: cards; action: SetActiveOnAnimationEvent.Disable }
            AntBikerAudioPlayer {
                AnimationSound { name: "drop"; audioConfig: AudioConfig { audioClips: Assets.url("Sounds/thud") } } }
            ClipAnimator { Clip { autoplay: true
                ClipEvent { time: 0.1; method: "DropCards"; argument: "drop" }
                ClipEvent { time: 0.2; method: "Rev"; argument: "unlisted" }
                ClipEvent { time: 0.3; method: "DisableAnimationAudio" }
                ClipEvent { time: 0.4; method: "Skid"; argument: "drop" }
                SendFsmEventOnExit { fsmTarget: "loop"; eventString: "ARRIVED" } } } } })");
    Advance(1.1F);
    EXPECT_FALSE(game->Find("Cards")->ActiveSelf());
    EXPECT_THAT(heard, testing::ElementsAre("thud"));
    EXPECT_EQ(game->property("reached"), "Parked");
}

TEST(AnimationGlue, AWiggleComesAfterEachSpellWithoutATouch)
{
    SceneObject* object = Load("SceneObject { localEulerAngles.z: 2; IdleWiggler { idleTime: 3 } }");
    const auto wiggles = [&] { return object->LocalEulerAngles().z() != 2; };
    Advance(2);
    Tap(Vector2{});
    // The tap at 2 seconds restarts the count of 3: nothing may move for 2.8 seconds after it, and
    // the wiggle must begin by 3.2.
    EXPECT_FALSE(StepUntil(wiggles, 2.8F));
    EXPECT_TRUE(StepUntil(wiggles, 0.4F));
    Advance(1);
    EXPECT_FLOAT_EQ(object->LocalEulerAngles().z(), 2) << "a wiggle ends at the resting tilt";
    Advance(2.3F);
    EXPECT_TRUE(wiggles()) << "and the next comes a spell after the last began";
    // Switched off in the middle of a wiggle, the object must return to its resting tilt, not
    // freeze at an angle.
    object->SetActive(false);
    Advance(0.2F);
    EXPECT_FALSE(wiggles());
}

TEST(AnimationGlue, SpeedFollowsTheObjectAndWindsDown)
{
    SceneObject* walker = Load(R"(SceneObject { ClipAnimator { id: legs }
        AnimatorSpeedAdjuster { animator: legs; lerpedSlowDown: true; speedScale: 0.01 } })");
    const auto speed = [&] { return walker->GetComponent<Animator>()->GetFloat("Speed"); };
    Step();
    for (int step = 0; step < 5; ++step) {
        walker->setX(walker->x() - 4);
        FrameLoop::Step(Time::FIXED_DELTA_TIME);
    }
    // The expected -2 is -200 units a second times the speedScale of 0.01; the sign keeps the
    // direction of travel.
    EXPECT_NEAR(speed(), -2, 0.01);
    Advance(0.5F);
    // The slowdown is even and takes about a second: 2 has fallen to about 1 after 0.5, and to
    // exactly 0 by 1.1.
    EXPECT_NEAR(std::abs(speed()), 1, 0.2);
    Advance(0.6F);
    EXPECT_EQ(speed(), 0);
}

TEST(AnimationGlue, AFollowerKeepsItsHeightUnlessToldOtherwise)
{
    const SceneObject* scene = Load(R"(SceneObject { anchors.fill: parent
        SceneObject { id: card; anchoredPosition: Qt.vector2d(200, 100) }
        SceneObject { anchoredPosition.y: -50; FollowTransform { target: card; isInstant: true; inverted: true } }
        SceneObject { anchoredPosition.y: -50
                      FollowTransform { target: card; speed: 25; once: true; keepYPosition: false } } })");
    Advance(0.2F);
    // Inverted, the card's x of 200 becomes -200, while the follower's own height of -50 stays.
    EXPECT_EQ(scene->Children()[1]->Position(), Vector3(-200, -50, 0));
    // Half the way from (0, -50) to the card at (200, 100). With `once` it goes no further, though
    // 0.2 seconds hold more than one step.
    EXPECT_EQ(scene->Children()[2]->Position(), Vector3(100, 25, 0));
}

} // namespace
} // namespace Quillby
