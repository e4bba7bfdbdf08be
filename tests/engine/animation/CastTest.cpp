/*
 * Loads the animals and particle effects of Quillby.Characters into small QML scenes, moves time
 * forward by hand and checks what results. The scenes go through LoadWithCast, which supplies the
 * import. Some checks read properties and the log, others compare captured screens, so a picture
 * taken before an effect serves as the measure for the one after it. Idle mode is shared by the
 * whole frame loop and has to be put back by the test that sets it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Camera.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;

const QStringList CAST{"Giraffe", "Crocodile", "Rhino", "Tortoise", "Meerkat", "Bird",
                       "Bee",     "Ant",       "Snail", "Ladybird", "Spider"};

SceneObject* LoadWithCast(const QString& qml)
{
    return Load("import Quillby.Characters\n" + qml);
}

TEST(Cast, EveryAnimalIsDrawnAndPlaysEveryClipWithItsPointsInPlace)
{
    // Recording starts before the load, so problems met while the QML is built count as well as
    // those from the clips.
    const LogRecorder log;
    // The separator falls between names only, so the last animal needs its own braces: "Giraffe{
    // height: 220 } ... Spider{ height: 220 } } }", where the final two close the Flow and the
    // SceneObject.
    SceneObject* sheet = LoadWithCast("SceneObject { anchors.fill: parent; Flow { anchors.fill: parent; padding: 20; " +
                                      CAST.join("{ height: 220 } ") + "{ height: 220 } } }");
    Step();
    Screenshot("cast");
    for (SceneObject* animal : sheet->Children()) {
        SCOPED_TRACE(animal->metaObject()->className());
        for (const char* name : {"mouth", "head", "hand", "back"}) {
            const auto* point = animal->property(name).value<SceneObject*>();
            // The rectangle is shrunk by one unit on each side, so a point lying right on the
            // border fails.
            EXPECT_TRUE(animal->WorldRect().adjusted(1, 1, -1, -1).contains(point->Position().toPointF())) << name;
        }
        auto* animator = animal->GetComponent<Animator>();
        EXPECT_THAT(animator->Triggers(), testing::IsSupersetOf({"Idle", "Blink", "Talk", "Happy", "Oops"}));
        for (const QString& trigger : animator->Triggers()) {
            animator->SetTrigger(trigger);
            Step(3);
        }
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST(Cast, ASkinRecoloursAndMirroringCarriesThePointsAcross)
{
    auto* bird = LoadWithCast("Bird { anchors.centerIn: parent; height: 335 }")->GetComponent<Skeleton>();
    // Captures anew on each call and maps a spot in the skeleton's own coordinates, so it follows
    // the bird's placement on screen.
    const auto feathers = [&] { return Camera::Capture().pixelColor(bird->mapToScene({125, 140}).toPoint()); };
    Step();
    EXPECT_GT(feathers().blue(), feathers().red() + 80);
    Advance(0.5F);
    EXPECT_GT(feathers().blue(), feathers().red() + 80) << "pieces that have moved are still drawn in place";
    bird->SetSkin("red");
    // No step comes between the change and this capture: the new skin has to show without waiting
    // for a frame.
    EXPECT_GT(feathers().red(), feathers().blue() + 80);

    const auto* beak = bird->property("mouth").value<SceneObject*>();
    const float across = beak->Position().x();
    // Rules out a beak near the middle, for which the mirrored check below would prove little. A
    // beak at 100 has to end between -102 and -98.
    EXPECT_GT(across, 80);
    bird->setProperty("mirrored", true);
    Step();
    EXPECT_NEAR(beak->Position().x(), -across, 2);
}

TEST(Cast, ABurstShowsAndThenLeavesNothingBehind)
{
    auto* confetti = LoadWithCast("Confetti { anchors.centerIn: parent }")->GetComponent<Particles>();
    const QImage before = Camera::Capture();
    confetti->Play();
    Advance(0.3F);
    EXPECT_NE(Camera::Capture(), before);
    EXPECT_TRUE(StepUntil([&] { return !confetti->IsPlaying(); }, 3));
    EXPECT_EQ(Camera::Capture(), before);
}

TEST(Cast, WhileTheAppIsIdleGlintsBeginNoMoreButACelebrationFlowsOn)
{
    for (const auto& [qml, flowsOn] : {
             std::pair{"Twinkle { anchors.fill: parent }", false},
             {"Confetti { width: parent.width; y: -20; count: 30; rate: 26; speed: 80; gravity: 420; life: 4; "
              "playOnShow: true }",
              true},
         }) {
        SCOPED_TRACE(qml);
        const QImage empty = Camera::Capture();
        SceneObject* flow = LoadWithCast(qml);
        Advance(1);
        ASSERT_NE(Camera::Capture(), empty);
        FrameLoop::SetIdle(true);
        // Longer than the confetti's life of 4, so pieces seen at the end were begun during idle.
        Advance(4.5F);
        EXPECT_EQ(Camera::Capture() != empty, flowsOn);
        FrameLoop::SetIdle(false);
        Destroy(flow);
        Step();
    }
}

} // namespace
} // namespace Quillby
