/*
 * Tests state machine actions by pasting them into the state "Try" of one shared scene. Check
 * loads a new scene for every case, so no case sees another's changes to it, waits for the machine
 * to leave "Try", and compares the variable `out` with an expected JSON value. Given builds an
 * action that fills `out` beforehand, for actions that change a variable in place. Two tests load
 * SCENE themselves, to look at a running effect and to send an event in the middle of a state.
 */
#include "engine/animation/Particles.h"
#include "engine/machine/StateMachine.h"
#include "engine/scene/Camera.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

/// Three labels in a row, 100 apart; three objects whose machines note the events they get; a character; a picture, a
/// button and an effect; and a flower whose clips, started by a trigger or by an integer, hide the third label.
constexpr auto SCENE = R"(
    import Quillby.Characters
    SceneObject { id: root; anchors.fill: parent
        SceneObject { id: row
            Label { id: a; text: "A"; color: "black"; anchoredPosition: Qt.vector2d(0, 0) }
            Label { id: b; text: "B"; anchoredPosition: Qt.vector2d(100, 0) }
            Label { id: c; text: "C"; anchoredPosition: Qt.vector2d(200, 0) } }
        component Listener: SceneObject { id: listener; property string tag; property alias machine: own
            StateMachine { id: own; name: "own"; transitions: ({ Ping: "Note" })
                MachineState { name: "Idle" }
                MachineState { name: "Note"; SetProperty { target: listener; name: "tag"; value: "x" } } } }
        Listener { id: p } Listener { id: q } Listener { id: r }
        FSMStore { fsmArray: [q.machine] }
        Snail { id: snail; height: 40 }
        Picture { id: pic }
        Button { id: press }
        Particles { id: sparks }
        SceneObject { id: flower
            ClipAnimator { id: growth
                Clip { name: "Poof"; length: 0.1; ClipEvent { method: "Poof" } }
                Clip { name: "Bloom"; when: "Petals"; equals: 2; length: 0.1; ClipEvent { method: "Poof" } } }
            SkeletonTriggerAnimator {}
            AnimatorFSMBridge { animators: [growth] }
            BeeSunflowerSetActiveOnEvent { setActiveObjects: [c]; action: SetActiveOnAnimationEvent.Disable } }
        StateMachine { id: m; name: "main"; property var out; property var labels: [a, b, c]
            MachineState { name: "Try"; next: "Done"; %1 }
            MachineState { name: "Done"; SetVariable { variable: "out"; value: %2 } }
            MachineState { name: "Yes"; SetVariable { variable: "out"; value: "yes" } }
            MachineState { name: "No"; SetVariable { variable: "out"; value: "no" } } } })";

// One run of the scene. `actions` becomes the body of "Try", and `outcome` is a script expression
// that "Done" stores in `out`; left at its default, it keeps what the actions stored there.
struct Case {
    QString actions;
    /// As JSON.
    QString expected;
    /// Read once the state has finished and been left.
    QString outcome = "m.out";
};

// `value` is a script expression, so text needs its own quotes inside it. The trailing space lets
// the next action follow directly.
QString Given(const QString& value)
{
    return "SetVariable { variable: 'out'; value: " + value + " } ";
}

// A case whose actions never finish fails after 5 seconds instead of hanging the run, and the
// message shows its actions.
void Check(const std::vector<Case>& cases)
{
    for (const auto& [actions, expected, outcome] : cases) {
        // The two-argument form of arg fills %1 and %2 in one pass, so a percent sign and digit
        // inside `actions` would not be taken for a placeholder.
        SceneObject* root = Driver::Load(QString{SCENE}.arg(actions, outcome));
        const StateMachine* machine = StateMachine::Find(root, "main");
        Driver::Step();
        EXPECT_TRUE(Driver::StepUntil([&] { return machine->ActiveState() != "Try"; }, 5)) << actions.toStdString();
        // A JSON document holds an array or an object at its top, so the expected value is wrapped
        // in brackets and taken out again. That lets a case state a bare 2 or "yes".
        const QVariant wanted = QJsonDocument::fromJson(('[' + expected + ']').toUtf8())[0].toVariant();
        // Both sides become JSON values first, so a whole number from a script equals the same
        // number parsed from JSON, whatever numeric type each variant holds.
        EXPECT_EQ(QJsonValue::fromVariant(machine->Variable("out").Value()), QJsonValue::fromVariant(wanted))
            << actions.toStdString() << " gave "
            << machine->Variable("out").Value().toStringList().join(',').toStdString();
        Destroy(root);
        Driver::Step();
    }
}

// Besides the plain results, these cases fix what happens at the edges: an index of 5 in a
// one-item array changes nothing, a merge without a source leaves its target alone, and a search
// without a match gives -1.
TEST(CustomActions, OnArrays)
{
    // The rotations fit a left turn by rotateRange places: 3 on four items brings the 4 to the
    // front, and 2 on two items is a full turn. The random merge has a single source item, so its
    // outcome is certain. Setting one string turns the whole array into strings, hence "1".
    // Joining skips null, which gives "ct2". Counting heeds case, so "A" is left out, and of the
    // two 3s, at 0 and 2, the index of the last is returned.
    Check({
        {Given("[1, 2, 3, 4]") + "ArrayRotate { array: 'out'; rotateRange: 3 }", "[4, 1, 2, 3]"},
        {Given("[1, 2]") + "ArrayRotate { array: 'out'; rotateRange: 2 }", "[1, 2]"},
        {Given("[1, 2]") + "ArrayRandomMerge { arraySource: [7]; arrayTarget: 'out' }", "[7, 7]"},
        {Given("[1, 2]") + "ArrayRandomMerge { arrayTarget: 'out' }", "[1, 2]"},
        {Given("[1, 'b']") + "SetStringArrayElement { strings: 'out'; index: 1; text: 'x' }", R"(["1", "x"])"},
        {Given("['a']") + "SetStringArrayElement { strings: 'out'; index: 5; text: 'x' }", R"(["a"])"},
        {"ConvertArrayToString { array: ['c', null, 't', 2]; storeResult: 'out' }", R"("ct2")"},
        {"GetStringArray { originalString: 'sh'; storeResult: 'out' }", R"(["s", "h"])"},
        {"GetInstancesInStringArray { strings: ['a', 'A', 'a']; stringToFind: 'a'; storeResult: 'out' }", "2"},
        {"GetIntArrayIndex { integers: [3, 5, 3]; target: 3; storeResult: 'out' }", "2"},
        {"GetIntArrayIndex { integers: [3, 5, 3]; target: 4; storeResult: 'out' }", "-1"},
        {Given("[9]") + "ArrayCopyInto { array: ['c', 2]; arrayTarget: 'out' }", R"(["c", 2])"},
        {"GetArrayFromRoot { root: row; storeResult: 'out' } GetProperty { target: m.out; name: 'text'; storeResult: "
         "'out' }",
         R"(["A", "B", "C"])"},
    });
}

// Distances come from where the pieces stand when the action runs. In the MoveTo case c goes from
// (200, 0) by (-170, 40) to (30, 40), which is 50 from a at the origin.
TEST(CustomActions, OnPlacesFollowAPieceThatHasBeenCarriedOff)
{
    // Looks for the first active candidate nearer than minDistance. From b with 101, a at 100 away
    // is returned as index 0, although b itself is nearer. From c with 100, b is exactly 100 away
    // and does not count, so the answer is -1.
    const QString search = "GetArrayIndexByTransformPosition { raycastableSceneObjects: [a, b]; storeResult: 'out'; ";
    // In the first case a lies on its drop area and keeps its 1; b is exactly 100 away, which is
    // already too far, and becomes -5; the entry of -1 stays as it is, though c is 200 away. In
    // the fourth, a is switched off, so b is found at index 1. The last shows that a null object
    // leaves the stored 7 untouched.
    Check({
        {Given("[1, 2, -1]") + "ResetIntegerBasedOnArrayData { intMapArray: 'out'; dropAreas: [a, a, a]; "
                               "draggables: m.labels; minDistance: 100; resetValue: -5; isRectTransform: true }",
         "[1, -5, -1]"},
        {search + "rectTransformPosition: b; minDistance: 101 }", "0"},
        {search + "rectTransformPosition: c; minDistance: 100 }", "-1"},
        {"ActivateSceneObjectArray { sceneObjects: [a] }" + search +
             "rectTransformPosition: null; transformPosition: a; minDistance: 500 }",
         "1"},
        {"MoveTo { target: c; by: Qt.point(-170, 40) } GetRectDistance { sceneObject: a; target: c; storeResult: 'out' "
         "}",
         "50"},
        {"GetInitialPosition { sceneObject: c; initialPositionRoot: row; storeResult: 'out' }", "true", "m.out === c"},
        {Given("7") + "GetSiblingIndex { sceneObject: null; storeResult: 'out' }", "7"},
    });
}

TEST(CustomActions, OnEventsAndMachines)
{
    // A tag reads "x" once that listener's machine has received Ping and entered "Note", and is
    // empty until then.
    const QString tags = "[p.tag, q.tag, r.tag]";
    const QString byMap =
        "SendEventBasedOnIntMap { eventTargets: [p, q, r]; sendEvent: 'Ping'; intReference: [1, -1, 2]; ";
    // "Yes" and "No" are states that store their own word in `out` and lead nowhere, so "Done" is
    // not reached and the expected word shows which branch was taken. Index 2 is c, the last child
    // of `row`; 3 and -1 lie outside and count as inactive.
    const QString check = "CheckObjectActiveAtIndex { sceneObject: row; active: 'Yes'; inactive: 'No'; ";
    const LogRecorder log;
    Check({
        {"SendEventToArray { sceneObjects: [p, r]; sendEvent: 'Ping' }", R"(["x", "", "x"])", tags},
        {byMap + "skipInt: -1 }", R"(["x", "", ""])", tags},
        {byMap + "skipInt: 2 }", R"(["x", "", "x"])", tags},
        {check + "index: 2 }", R"("yes")"},
        {check + "index: 3 }", R"("no")"},
        {check + "index: -1 }", R"("no")"},
        {"EnableFsmArray { sceneObjectArray: [row, p, q]; fsmName: 'own'; enable: false }", "[false, true]",
         "[p.machine.enabled, q.machine.enabled]"},
        {"GetFSMSceneObjectFromStore { fsmStoreSceneObject: root; fsmName: 'own'; storeSceneObject: 'out' }", "true",
         "m.out === q"},
        {"CheckAspectRatio { threshold: 1.5; widescreen: 'Yes'; tablet: 'No' }", R"("yes")"},
    });
    // The one problem comes from `row`, which is listed among the objects to disable but has no
    // machine. The store case logs nothing: three machines are named "own", but the store lists
    // q's alone.
    EXPECT_EQ(log.Problems().size(), 1);
    EXPECT_TRUE(log.Contains("Missing FsmComponent!"));
}

// Labels begin visible, so a case about showing hides them first, and one about hiding starts from
// the scene as loaded.
TEST(CustomActions, OnWhatIsActive)
{
    const QString visible = "[a.visible, b.visible, c.visible]";
    // Left without `enable`, the action hides, and then the limit of 1 does not hold it back: the
    // second case expects three hidden labels.
    const QString limited = "ActivateLimitedSceneObjectsInArray { sceneObjects: m.labels; ";
    const QString hidden = "ActivateSceneObjectArray { sceneObjects: m.labels } ";
    // The word 'at' has two letters and outweighs the limit of 1, so two labels show. With the
    // symbol arrays, c has no entry and ends up visible in both cases. The delayed actions do not
    // hold the state: Wait leaves it after 1 second, when a has been hidden at 0.5 and b, due at
    // 2, has not. In the last case a is not a button and is passed over.
    Check({
        {hidden + limited + "enable: true; limitByNumber: 1; limitByWordLength: 'at' }", "[true, true, false]",
         visible},
        {limited + "limitByNumber: 1 }", "[false, false, false]", visible},
        {hidden + limited + "enable: true; enableByArray: ['a', 'x']; enableThisSymbol: 'a' }", "[true, false, true]",
         visible},
        {limited + "enable: true; enableByArray: ['a', 'x']; disableThisSymbol: 'a' }", "[false, true, true]", visible},
        {"ActivateSceneObjectAfterDelay { sceneObjects: a; delay: 0.5 } ActivateSceneObjectAfterDelay { sceneObjects: "
         "b; "
         "delay: 2 } Wait { seconds: 1 }",
         "[false, true, true]", visible},
        {"EnableImagesUsingMap { sceneObjectsWithImages: m.labels; stringMapArray: ['on', 'off']; inclusiveString: "
         "'on' }",
         "[false, true, true]", "[a.shown, b.shown, c.shown]"},
        {"SetInteractableButtonArray { sceneObjects: [a, press]; interactable: false }", "false", "press.interactable"},
    });
}

// With resetOnExit, the value read inside the state is the new one and the value read after it is
// the old one, which is why those cases compare a pair.
TEST(CustomActions, OnTextAndGraphics)
{
    // Arrays are matched by position: `row` is no label, so its string is dropped, and strings
    // beyond the last label are ignored. In the merge, 2 picks label C, -1 and the too large 3
    // fall back to the base strings x and y, and the fourth entry has no place in a three-item
    // result. A negative repeat must still finish. Scaling multiplies the present scale, so two
    // rounds of 2 give 4. A sprite that is not a picture source, here a label, clears the picture.
    Check({
        {"SetLabelText { sceneObject: a; text: 'x'; resetOnExit: true } GetLabelText { sceneObject: a; storeResult: "
         "'out' }",
         R"(["x", "A"])", "[m.out, a.text]"},
        {"SetLabelTextUi { sceneObject: b; text: 'y' }", R"("y")", "b.text"},
        {"SetLabelColor { sceneObject: a; color: 'red'; resetOnExit: true } GetProperty { target: a; name: 'color'; "
         "storeResult: 'out' }",
         R"(["#ff0000", "#000000"])", "[String(m.out), String(a.color)]"},
        {"SetLabelUiColor { sceneObject: b; color: 'lime' }", "[0, 1]", "[b.color.r, b.color.g]"},
        {"MapStrArrayToLabelTextArray { stringArray: ['x', 'y', 'z', 'w']; textArray: [a, row, c] }", R"("xBz")",
         "a.text + b.text + c.text"},
        {"MapStrArrayToWorldSpaceLabelTextArray { stringArray: ['x']; textArray: m.labels }", R"("xBC")",
         "a.text + b.text + c.text"},
        {"SetLabelTextArray { sceneObjects: [a, row, c]; strings: [1, 2, 3, 4] }", R"("1B3")",
         "a.text + b.text + c.text"},
        {Given("['', '', '']") + "MergeStringWithLabelArrayUsingMap { baseStrings: ['w', 'x', 'y', 'z']; "
                                 "labelArray: m.labels; mapArray: [2, -1, 3, 0]; storeResult: 'out' }",
         R"(["C", "x", "y"])"},
        {"LabelCrossFadeAlpha { sceneObject: a; alpha: 0; duration: 0.5; delay: 0.5 }", "0", "a.color.a"},
        {"TransitionGraphicColor { sceneObject: a; color: 'red'; duration: 0.2; repeat: -3; waitToFinish: true }", "1",
         "a.color.r"},
        {"TransitionGraphicColor { sceneObject: a; color: 'red'; duration: 0.2; repeat: 1; reset: true; waitToFinish: "
         "true }",
         "0", "a.color.r"},
        {"Wiggle { sceneObject: a; duration: 0.4; angle: 20; cycles: 3 }", "true",
         "Math.abs(a.localEulerAngles.z) < 0.01"},
        {"Repeat { times: 2; ScaleObjectIfWideScreen { objectToScale: a; scaleTreshhold: 1.5; overThresholdScale: 2 } "
         "}",
         "4", "a.localScale.x"},
        {"SVGSetSprite { sceneObject: pic; sprite: Assets.url('Images/snail_slow'); resetOnExit: true } GetProperty { "
         "target: pic; name: 'source'; storeResult: 'out' }",
         R"([true, ""])", "[String(m.out).endsWith('snail_slow.svg'), String(pic.source)]"},
        {"SVGSetSprite { sceneObject: pic; sprite: Assets.url('Images/snail_slow') } SpriteRendererSetSprite { "
         "sceneObject: pic; sprite: a }",
         R"("")", "String(pic.source)"},
    });
}

// Covers drawing order, which is read from z, and positions that depend on the size of the window.
TEST(CustomActions, OnLayoutAndTheScreen)
{
    // A quarter of the screen in from its right and its bottom edge. In the test window a unit is a pixel.
    Driver::Move(Camera::Size() * Vector2(0.25F, -0.25F));
    // An order given to b or `row` is expected on its parent too, so the later 4 replaces root's
    // 5. The row starts at the top left corner, (-width / 2, height / 2) from the centre with y
    // upwards; b is 100 to the right of that, and the target 30 above b. The pointer is measured
    // from the bottom left: 0.5 + 0.25 gives 75 per cent across, and 0.5 - 0.25 gives 25 per cent
    // up.
    Check({
        {"SetSortingOrderLayer { target: b; sortingOrderLayer: 3 }", "[3, 3]", "[b.z, row.z]"},
        {"SetSpriteSortingOrderLayer { target: pic; sortingOrderLayer: 2 }", "2", "pic.z"},
        {"SetCanvasSortingOrderLayer { sortingOrderLayer: 5 } SetCanvasSortingOrderLayer { target: row; "
         "sortingOrderLayer: 4 }",
         "[4, 4]", "[row.z, root.z]"},
        {"GetDistanceToVector { sceneObject: b; target: Qt.vector3d(100 - root.width / 2, root.height / 2 + 30, 0); "
         "storeResult: 'out' }",
         "30"},
        {"GetMousePosition { mousePosition: 'out'; normalize: true }", "[75, 25]",
         "[Math.round(m.out?.x * 100), Math.round(m.out?.y * 100)]"},
        {"GetMousePosition { mousePosition: 'out' }", "[75, 25]",
         "[Math.round(m.out?.x / root.width * 100), Math.round(m.out?.y / root.height * 100)]"},
    });
}

TEST(CustomActions, OnAnimators)
{
    // The flower's clips last 0.1, so 0.3 leaves time for the started clip to send its "Poof"
    // event, which hides c.
    const QString wait = "Wait { seconds: 0.3 }";
    const QString poof = "SkeletonTriggerAnimation { sceneObject: flower; trigger: 'Poof' } ";
    // Resetting the trigger in the same state withdraws it before the clip plays, so c stays
    // visible. In the array cases a has no animator or skin and must be passed over without
    // shifting the pairs: the snail, second in the list, gets the second skin. The clip length is
    // compared in whole hundredths, 55 for 0.55 seconds.
    Check({
        {poof + wait, "false", "c.visible"},
        {poof + "SkeletonResetTriggerAnimation { sceneObject: flower } " + wait, "true", "c.visible"},
        {"SkeletonArrayTriggerAnimation { sceneObjects: [a, flower]; trigger: 'Poof' } " + wait, "false", "c.visible"},
        {"SkeletonIntegerAnimation { sceneObject: flower; integerName: 'Petals'; integerValue: 2 } " + wait, "false",
         "c.visible"},
        {"SkeletonArrayIntegerAnimation { sceneObjects: [a, flower]; name: 'Petals'; value: 2 } " + wait, "false",
         "c.visible"},
        {"TriggerAnimationsViaBridge { animatorBridge: flower; trigger: 'Poof' } " + wait, "false", "c.visible"},
        {"SkeletonSetSkin { sceneObject: snail; skin: 'blue'; clearSkinCache: true }", R"("blue")", "snail.skin"},
        {"ArraySkeletonSetSkins { arrayTargets: [a, snail]; arraySkins: ['blue', 'green'] }", R"("green")",
         "snail.skin"},
        {"GetAnimationClipLength { animatorObject: snail; clipName: 'Hop'; clipLengthOutput: 'out' }", "55",
         "Math.round(m.out * 100)"},
    });
}

TEST(CustomActions, PlaysTheEffectOfItsTarget)
{
    // The first action names no target; it must not keep the second from starting the effect.
    SceneObject* root =
        Driver::Load(QString{SCENE}.arg("PlayParticleSystem {} PlayParticleSystem { sceneObject: sparks }", "1"));
    Driver::Step();
    EXPECT_TRUE(root->GetComponentInChildren<Particles>()->IsPlaying());
    Destroy(root);
    Driver::Step();
}

TEST(CustomActions, NeverWaitOnWhatWillNotCome)
{
    // A trigger name takes one waiting callback at a time. Run together, the second of two hops is
    // refused and has to finish at once, since no callback will ever come for it.
    const QString hop = "SkeletonTriggerAnimation { sceneObject: snail; trigger: 'Hop'; waitForEndOfAnimation: true } ";
    const LogRecorder log;
    // The second case strings together actions that lack a trigger, a target or a known integer.
    // If one of them waited, the state would outlast Check's 5 seconds; the fade of 9 is longer
    // than that on purpose.
    Check({
        {"Together { " + hop + hop + "}" + Given("1"), "1"},
        {"SkeletonTriggerAnimation { sceneObject: snail; waitForEndOfAnimation: true } "
         "SkeletonIntegerAnimation { sceneObject: snail; integerName: 'none'; waitForEndOfAnimation: true } "
         "TransitionGraphicColor { sceneObject: null; waitToFinish: true } Wiggle { sceneObject: null } "
         "LabelCrossFadeAlpha { duration: 9 } SetLabelText { everyFrame: true } FloatInterpolateUpdate {} Say {} " +
             Given("1"),
         "1"},
    });
    // One message, from the second hop of the pair. The actions without a trigger must not
    // register a wait at all.
    EXPECT_EQ(log.Texts().filter("already waiting on a callback").size(), 1);
}

TEST(CustomActions, AWaitingAnimationWithdrawsItsCallbackWhenItsStateIsLeft)
{
    const LogRecorder log;
    const QString hop = "SkeletonTriggerAnimation { sceneObject: snail; trigger: 'Hop'; waitForEndOfAnimation: true }";
    // The text pasted into "Try" begins with a transition back to "Try" itself, so the event
    // leaves the state and enters it again.
    const SceneObject* root = Driver::Load(QString{SCENE}.arg("transitions: ({ Again: 'Try' }); " + hop, "1"));
    StateMachine* machine = StateMachine::Find(root, "main");
    // "Hop" lasts about 0.55 seconds, so at 0.2 its callback is still pending when the state is
    // left.
    Driver::Advance(0.2F);
    machine->SendEvent("Again");
    EXPECT_EQ(machine->ActiveState(), "Try");
    EXPECT_TRUE(Driver::StepUntil([&] { return machine->ActiveState() == "Done"; }, 3));
    // Entering again sets "Hop" a second time. Had the first callback not been withdrawn, the
    // second would be refused and a problem logged.
    EXPECT_EQ(log.Problems(), QStringList{});
}

} // namespace
} // namespace Quillby
