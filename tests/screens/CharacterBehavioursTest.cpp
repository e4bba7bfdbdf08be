/*
 * Checks behaviours that feed an animator, two by setting its "x" and "y" values and two by firing
 * its clips. Each test adds its behaviour to a common scene with known positions, moves the
 * pointer, the ball or the clock, and reads back the values or the list of clips entered.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Camera.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace Driver;

class CharacterBehaviours : public testing::Test {
protected:
    /// A face at the centre of the world, a goal to its right and a ball on the face.
    void Author(const QString& behaviour)
    {
        scene = Load(R"(SceneObject { anchors.fill: parent
            SceneObject { id: face; anchoredPosition: Qt.vector2d(0, 0) }
            SceneObject { id: goal; anchoredPosition: Qt.vector2d(200, 0) }
            SceneObject { id: ball; objectName: "Ball"; anchoredPosition: Qt.vector2d(0, 0) }
            ClipAnimator { id: brain; Clip { name: "Blink" } Clip { name: "Wave" } })" +
                     behaviour + "}");
        animator = scene->GetComponent<Animator>();
        // Subscribed before the first step, so that a clip fired in the very first frame is
        // recorded too.
        animator->OnClipEnter.Subscribe(scene, [this](const Clip* clip) { fired << clip->name; });
        Step();
    }

    Vector2 Floats() const { return {animator->GetFloat("x"), animator->GetFloat("y")}; }

    SceneObject* scene = nullptr;
    Animator* animator = nullptr;
    QStringList fired;
};

TEST_F(CharacterBehaviours, TheGazeFollowsThePointerUpToLengthOne)
{
    Author("LookAtInputBehaviour { animator: brain; referenceTransform: face; scale: 4 }");
    // With a scale of 4, 0.125 becomes 0.5 and -0.0625 becomes -0.25. The next move gives (-1.2,
    // 1.6), which has length 2 and is therefore shortened to (-0.6, 0.8), keeping its direction.
    Move(Camera::Size() * Vector2{0.125F, -0.0625F});
    EXPECT_EQ(Floats(), Vector2(0.5F, -0.25F));
    Move(Camera::Size() * Vector2{-0.3F, 0.4F});
    EXPECT_EQ(Floats(), Vector2(-0.6F, 0.8F));
}

TEST_F(CharacterBehaviours, TheBlendRunsFromTheInitialPositionToTheReferenceAndIsZeroWithoutASpan)
{
    // Half way from the start to the goal, which are level.
    Author(R"(SceneObject { id: start; anchoredPosition: Qt.vector2d(100, 0) }
              BlendValuesFromDistance { animator: brain; initialTransform: start; referenceTransform: goal
                                        movingTransform: ball; shouldApplyY: true })");
    // Across, (150 - 100) / (200 - 100) is 0.5. Upwards the start and the goal are level, so there
    // is no span to divide by, and the result has to be 0 despite the ball's height of 80.
    scene->Find("Ball")->SetPosition({150, 80, 0});
    Step();
    EXPECT_EQ(Floats(), Vector2(0.5F, 0));
}

TEST_F(CharacterBehaviours, BlinksKeepComing)
{
    Author("BlinkBehaviour { animator: brain; minDelay: 1; maxDelay: 2 }");
    Advance(10.5F);
    // Delays of 2 seconds allow at least five blinks in 10.5 seconds, and delays of 1 second at
    // most ten.
    EXPECT_THAT(fired.size(), testing::AllOf(testing::Ge(5), testing::Le(10)));
}

TEST_F(CharacterBehaviours, ASequenceWaitsByTheEntryJustFiredAndMayStop)
{
    Author(R"(TimedSequenceBehaviour { animator: brain; loop: false
        SequenceTrigger { trigger: "Wave"; timeMin: 1; timeMax: 1 }
        SequenceTrigger { trigger: "Blink"; timeMin: 5; timeMax: 5 } })");
    // "Blink" follows after the 1 second of "Wave". Had its own 5 seconds been used, it would
    // still be missing here.
    Advance(2.2F);
    EXPECT_THAT(fired, testing::ElementsAre("Wave", "Blink"));
    // Longer than the 5 seconds of the last entry, so a sequence that looped would have fired
    // again.
    Advance(10);
    EXPECT_EQ(fired.size(), 2);
}

} // namespace
} // namespace Quillby
