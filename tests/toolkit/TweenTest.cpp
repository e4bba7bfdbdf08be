/*
 * Plays tweens on two scene objects and checks values, callback order and logged problems as time
 * is stepped by hand. Callbacks write words into a shared trace, which Trace joins and empties, so
 * each check covers just what happened since the one before. Single animations, sequences and
 * parallel groups go through the same calls to play, pause, reverse, abort and fast-forward.
 * Several tests destroy a target or owner on the way, which is why both objects are held by weak
 * pointers.
 */
#include "engine/ui/Block.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/tween/AnimationCollection.h"
#include "toolkit/tween/DelegateAnimation.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

class TweenTest : public testing::Test {
protected:
    Callback<> Note(const QString& word)
    {
        return {lifetime, [this, word] { trace << word; }};
    }
    QString Trace() { return std::exchange(trace, {}).join(' '); }
    static void Pass(float seconds) { FrameLoop::Step(seconds); }

    LogRecorder log;
    QStringList trace;
    Lifetime lifetime;
    QPointer<SceneObject> a = Driver::Load("Block { color: 'red'; property real blendShape0 }");
    QPointer<SceneObject> b = Driver::Load("SceneObject {}");
};

TEST_F(TweenTest, ADroppedAnimationRunsToExactlyItsEnd)
{
    // No one keeps the returned animation, so playing it has to keep it alive until it ends.
    Tween::MoveLocal(a, {10, 0, 0}, {110, 40, 0}, 1)->Play(Note("done"), Note("aborted"));
    EXPECT_EQ(a->LocalPosition(), Vector3(10, 0, 0));
    Pass(0.5F);
    EXPECT_EQ(a->LocalPosition(), Vector3(60, 20, 0));
    // 3.5 seconds have passed for a tween of 1 second; the value must stop at the end point and
    // not run past it.
    Pass(3);
    EXPECT_EQ(a->LocalPosition(), Vector3(110, 40, 0));
    EXPECT_EQ(Trace(), "done");
}

TEST_F(TweenTest, BuildersWriteTheirOwnPropertyAndReadTheStartWhenPlayed)
{
    const auto all = std::make_shared<ParalleledAnimation>();
    all->MoveTo(a, Vector3(100, 0, 0))
        .FadeTo(a, 0.F)
        .Fade(b, 1.F, 0.F)
        .ScaleX(a, 1.F, 3.F)
        .BlendShapeTo(a, 0)
        .RotateLocal(b, Vector3(), Vector3(0, 0, -360));
    // Moved after the tween was built but before it is played. MoveTo reads its start in Play, so
    // halfway from -100 to 100 is 0; had it read the start earlier, the result would be 50.
    a->SetPosition({-100, 0, 0});
    all->Play();
    Pass(0.5F);
    const QColor color = a->GetComponent<Block>()->Color();
    EXPECT_EQ(a->Position(), Vector3());
    // Alpha fades from 1 to 0, so halfway it is 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(color.rgba(), qRgba(255, 0, 0, 128));
    EXPECT_EQ(a->LocalScale(), Vector3(2, 1, 1));
    EXPECT_EQ(a->property("blendShape0"), 50);
    EXPECT_EQ(b->opacity(), 0.5);
    // The turn is interpolated as plain numbers, 0 to -360. A shortest-path rotation would see
    // equal ends and not move.
    EXPECT_EQ(b->LocalEulerAngles().z(), -180);
}

TEST_F(TweenTest, RepeatsAndRefusesToRepeatAnInstantForEver)
{
    const auto wait = std::make_shared<WaitAnimation>(1);
    // The count gives the repeats after the first pass: 2 means three passes, with "again" between
    // them and "done" after the last.
    wait->Play(2, Note("again"), Note("done"));
    for (int i = 0; i < 5; ++i)
        Pass(1);
    EXPECT_EQ(Trace(), "again again done");

    const auto sequence = std::make_shared<SequencedAnimation>();
    sequence->Wait(1).Invoke(Note("call"));
    sequence->Play(-1, Note("again"), Note("done"));
    // Fast-forwarding finishes the current pass and ends the endless repetition too, since
    // otherwise it would never return.
    sequence->FastForward();
    EXPECT_EQ(Trace(), "call again done");

    // Scaled to zero, a pass takes no time, so repeating it for ever would never leave the frame.
    // It runs once, stops and logs a problem instead.
    sequence->ScaleTime(0);
    sequence->Play(-1, Note("again"));
    EXPECT_EQ(Trace(), "call");
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_EQ(log.Problems().size(), 1);
}

TEST_F(TweenTest, PauseReverseAndAbortReachTheCurrentChild)
{
    const auto sequence = std::make_shared<SequencedAnimation>();
    sequence->Fade(a, 0.F, 1.F).Fade(b, 0.F, 1.F).Invoke(Note("end"));
    sequence->Play(Note("done"), Note("aborted"));
    Pass(1);
    Pass(0.5F);
    sequence->Pause();
    Pass(9);
    EXPECT_EQ(b->opacity(), 0.5);
    sequence->Resume();
    // The second fade is halfway, so going back takes 0.5 seconds for it and 1 for the first. The
    // final Invoke was never reached, hence no "end" in the trace.
    sequence->Reverse();
    Pass(0.5F);
    Pass(1);
    EXPECT_EQ(UIFadeAnimation::AlphaOf(*a) + b->opacity(), 0);
    EXPECT_EQ(Trace(), "done");

    // The sequence is still reversed, so its last entry, the Invoke, runs first and at once. The
    // second abort finds nothing playing and adds no word.
    sequence->Play(Note("done"), Note("aborted"));
    AnimationExtensions::SafeAbort(sequence);
    AnimationExtensions::SafeAbort(sequence);
    Pass(9);
    EXPECT_EQ(Trace(), "end aborted");
}

TEST_F(TweenTest, CompositesGoOnWithoutADestroyedTarget)
{
    const auto sequence = std::make_shared<SequencedAnimation>();
    sequence->Wait(1).Scale(a, 0.F, 1.F).Invoke(Note("last"));
    const auto group = std::make_shared<ParalleledAnimation>();
    group->Scale(a, 0.F, 1.F, 5.F);
    sequence->Play(Note("sequence-done"));
    group->Play(Note("group-done"), Note("group-aborted"));
    // The group has no other animation and aborts. The sequence waits out its second, skips the
    // scale that lost its target, and reaches the Invoke and its end in the same frame.
    Destroy(a);
    Pass(0.5F);
    Pass(0.5F);
    EXPECT_EQ(Trace(), "group-aborted last sequence-done");
    EXPECT_EQ(log.Problems(), (QStringList{"Removed an invalid animation from the Paralleled Queue!",
                                           "Aborting Parallelled Animation -- all animations are invalid!",
                                           "Removed an invalid animation from the Sequenced Queue!"}));
}

TEST_F(TweenTest, AnOwnerDestroyedMidTweenHearsNothingMore)
{
    // A weak pointer does not keep the sequence alive, so it shows whether the player lets go of
    // it after the owner has died.
    std::weak_ptr<AbstractAnimation> watched;
    {
        const auto sequence = std::make_shared<SequencedAnimation>();
        sequence->Custom({b, [object = b.data()](float value) { object->setX(value); }}).Scale(b, 0.F, 1.F);
        sequence->Play({b, [this] { trace << "done"; }}, {b, [this] { trace << "aborted"; }});
        watched = sequence;
    }
    Destroy(b);
    Driver::Advance(3);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(log.Problems(), QStringList{});
    EXPECT_TRUE(watched.expired());
}

TEST_F(TweenTest, ADelegateCompletesOnceWhenFastForwardedOrLeftWithoutItsTarget)
{
    const AnimationPtr scale = Tween::ScaleTo(a, 4);
    scale->Play(Note("done"));
    scale->FastForward();
    EXPECT_EQ(a->LocalScale(), Vector3(4, 4, 4));
    EXPECT_EQ(Trace(), "done");

    const AnimationPtr move = Tween::MoveTo(b, {});
    Destroy(b);
    // Runs a frame without moving time on, before the animation that lost its target is played.
    Pass(0);
    move->Play(Note("done"), Note("aborted"));
    EXPECT_EQ(Trace(), "done aborted");
    EXPECT_TRUE(log.Contains("has probably been destroyed"));
}

TEST(Ease, CurvesHaveTheirKnownValues)
{
    const auto& functions = EasingFunctionStore::EasingFunctions();
    EXPECT_EQ(functions.size(), 34);
    for (const auto [name, ease] : functions.asKeyValueRange()) {
        EXPECT_NEAR(ease(0), 0, 1e-5) << name.toStdString();
        // The PingPong curves go up and come back, so they end at 0.
        EXPECT_NEAR(ease(1), name.startsWith("PingPong") ? 0 : 1, 1e-5) << name.toStdString();
    }
    // Back and Elastic overshoot on purpose: Elastic.Out at 0.2 is 1 + 2^-2 = 1.25. Quint.InOut at
    // 0.25 is 16 * 0.25^5, about 0.01563.
    const std::vector<std::tuple<const char*, float, float>> samples{
        {"Back.InOut", 0.25F, -0.09968F}, {"Back.Out", 0.5F, 1.0877F},       {"Bounce.Out", 1.5F / 2.75F, 0.75F},
        {"Elastic.Out", 0.2F, 1.25F},     {"Elastic.InOut", 0.6F, 1.11746F}, {"Expo.InOut", 0.75F, 0.98438F},
        {"Circ.Out", 0.5F, 0.86603F},     {"Quint.InOut", 0.25F, 0.01563F},  {"PingPong.Sine", 0.5F, 1}};
    for (const auto& [name, k, expected] : samples)
        EXPECT_NEAR(functions[name](k), expected, 1e-4) << name;
}

} // namespace
} // namespace Quillby
