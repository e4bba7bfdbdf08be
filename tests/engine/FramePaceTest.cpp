#include "engine/async/FramePace.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/async/FrameLoop.h"
#include "engine/ui/PageCurlBook.h"
#include "engine/ui/PageTurner.h"
#include "support/Driver.h"
#include "toolkit/tween/SimpleAnimations.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

constexpr int FULL_RATE_INTERVAL = 1000 / 60;

/// A box that sways as ambient motion, drawn at 15 frames a second, with something else for each way to move without
/// a touch: a fade to another clip, a template's animation and a book whose paper turns.
constexpr auto SCENE = R"(
SceneObject {
    width: 400; height: 400
    property alias slide: slide
    property alias book: book
    SceneObject {
        id: box; objectName: "Box"; width: 40; height: 40
        Rectangle { anchors.fill: parent; color: "teal" }
        ClipAnimator {
            Clip { name: "Sway"; loop: true; length: 2; frameRate: 15; Motion { x: [0, 30, 0] } }
            Clip { name: "Lean"; loop: true; length: 2; frameRate: 15; fade: 0.6; Motion { y: [0, 30, 0] } }
        }
    }
    NumberAnimation { id: slide; target: box; property: "rotation"; from: 0; to: 90; duration: 600 }
    PageCurlBook { id: book; x: 100; width: 200; height: 300 }
    PageTurner { book: book; flipTime: 0.6 }
    SceneObject { id: front; objectName: "Front"; Rectangle { anchors.fill: parent; color: "gold" } }
    SceneObject { id: back; objectName: "Back"; Rectangle { anchors.fill: parent; color: "plum" } }
})";

struct Frames {
    int all = 0;
    int atFullRate = 0;
};

/// Steps the engine as its timer would, at the intervals that it asks for, and draws each frame as the window would.
class FramePaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        scene = Driver::Load(SCENE);
        auto* book = scene->property("book").value<PageCurlBook*>();
        book->SetPapers({{scene->Find("Front"), scene->Find("Back")}});
        Touch();
    }

    void TearDown() override
    {
        Destroy(scene);
        Touch();
        Run(0.1);
    }

    /// A pointer that moves over the window.
    static void Touch()
    {
        QMouseEvent move(QEvent::MouseMove, {1, 1}, {1, 1}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Engine::Instance().Window(), &move);
    }

    static bool IsSlow() { return Engine::Instance().FrameInterval() > FULL_RATE_INTERVAL; }

    /// Past the full rate's frames after a touch, or a look at it.
    static bool UntilSlow()
    {
        for (int frame = 0; frame < 120 && !IsSlow(); ++frame)
            Run(0.001);
        return IsSlow();
    }

    static Frames Run(double seconds)
    {
        Engine& engine = Engine::Instance();
        Frames frames;
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            ++frames.all;
            frames.atFullRate += IsSlow() ? 0 : 1;
            engine.StepFrame(static_cast<float>(engine.FrameInterval()) / 1000);
            QCoreApplication::processEvents();
            QEvent draw(QEvent::UpdateRequest);
            static_cast<QObject&>(engine.Window()).event(&draw);
        }
        return frames;
    }

    /// Starts it in a frame, as a timer would.
    static void StartUntouched(std::function<void()> start) { FrameLoop::Post(Owner::App(), std::move(start)); }

    SceneObject* scene = nullptr;
};

TEST_F(FramePaceTest, SlowsOnlyAfterASecondWithNothingButSlowMotionAndLooksAgainEachSecond)
{
    Run(0.8);
    EXPECT_FALSE(IsSlow());
    Run(0.4);
    EXPECT_TRUE(IsSlow());
    // Every slow frame crosses a line of the grid, and only one.
    const Frames frames = Run(3);
    EXPECT_NEAR(frames.all, 3 * Time::SLOW_RATE, 12);
    EXPECT_GE(frames.atFullRate, 3);
    EXPECT_LE(frames.atFullRate, 21) << "a few frames at the full rate each second";
}

TEST_F(FramePaceTest, MotionThatStartsWithoutATouchRunsAtTheFullRateFromItsFirstFrame)
{
    auto* box = scene->Find("Box");
    const auto tween = std::make_shared<CustomAnimation>(
        Callback<float>{box, [box](float turn) { box->setRotation(turn); }}, 0, 90, 0.6F);
    const std::vector<std::pair<const char*, std::function<void()>>> starts{
        {"a tween", [tween] { tween->Play(); }},
        {"a template's animation",
         [this] { QMetaObject::invokeMethod(scene->property("slide").value<QObject*>(), "start"); }},
        {"a fade to another clip", [box] { box->GetComponent<Animator>()->SetTrigger("Lean"); }},
        {"a paper that turns", [this] { scene->GetComponentInChildren<PageTurner>()->FlipForward(); }},
    };
    for (const auto& [what, start] : starts) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(UntilSlow());
        StartUntouched(start);
        EXPECT_GE(Run(0.6).atFullRate, 33);
        Run(1.2);
        EXPECT_LE(Run(1).atFullRate, 8) << "slow again once it has ended";
    }
    Touch();
    EXPECT_FALSE(IsSlow()) << "at a touch";
}

TEST_F(FramePaceTest, IsIdleOnlyLongAfterATouchAndRunsStillWhileNothingChanges)
{
    Run(FramePace::IDLE_SECONDS - 1);
    EXPECT_FALSE(Time::IsIdle());
    // As a video starts and ends.
    Engine::Instance().SetTargetFrameRate(25);
    Run(0.5);
    Engine::Instance().SetTargetFrameRate(60);
    Run(1);
    EXPECT_TRUE(Time::IsIdle()) << "neither motion nor a new frame rate is a touch";

    // The sway comes to rest at its seam, and nothing changes.
    Run(3);
    const Frames still = Run(3);
    EXPECT_NEAR(still.all, 3 * FramePace::STILL_RATE, 3);
    EXPECT_EQ(still.atFullRate, 0) << "with no look at the full rate";
    StartUntouched([this] { QMetaObject::invokeMethod(scene->property("slide").value<QObject*>(), "start"); });
    EXPECT_GE(Run(0.6).atFullRate, 30);

    Touch();
    Run(0.1);
    EXPECT_FALSE(Time::IsIdle());
}

TEST(FramePace, WaitsForTheNextLineOfTheGridOnTheScaledClockUnlessItsFullRateIsNoFaster)
{
    FramePace pace;
    EXPECT_EQ(pace.Interval(0.01, 1), 16);
    for (int frame = 0; frame < 200; ++frame)
        pace.AfterFrame(frame % 2 == 0, false, true, 1.0F / 60);
    ASSERT_TRUE(pace.IsSlow());
    EXPECT_EQ(pace.Interval(0.01, 1), 25);
    EXPECT_EQ(pace.Interval(0.01, 0.5F), 48);
    EXPECT_EQ(pace.Interval(0.01, 0), 33);

    FramePace slowScreen(Time::SLOW_RATE);
    for (int frame = 0; frame < 300; ++frame)
        slowScreen.AfterFrame(frame % 2 == 0, false, false, 1.0F / Time::SLOW_RATE);
    EXPECT_FALSE(slowScreen.IsSlow());
}

} // namespace
} // namespace Quillby
