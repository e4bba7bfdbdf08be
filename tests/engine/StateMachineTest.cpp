/*
 * Writes small state graphs in QML, runs them against the engine's frames and reads the outcome
 * from the machine's own variables. Start wraps a graph in a machine called main, puts any other
 * objects beside it and steps one frame, so actions that need no time have already run when it
 * returns. Graphs leave words in the array trail and numbers in n, which Trail and N read back.
 * Events, taps and drags then push the machine on.
 */
#include "engine/machine/StateMachine.h"
#include "engine/ui/Draggable.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

class StateMachineTest : public testing::Test {
protected:
    /// `graph` goes inside a machine that has the variables `trail` and `n`; `scene` goes beside it.
    void Start(const QString& graph, const QString& scene = {})
    {
        // The ids root and m are in reach of both texts, which is how a graph reads m.n or sets a
        // property of the root.
        root = Driver::Load("SceneObject { id: root; anchors.fill: parent\n" + scene +
                            "\nStateMachine { id: m; name: 'main'; property var trail: []; property int n\n" + graph +
                            "\n} }");
        machine = StateMachine::Find(root, "main");
        Driver::Step();
    }

    QString Trail() const { return machine->Variable("trail").Value().toStringList().join(' '); }
    int N() const { return machine->Variable("n").Get<int>(); }

    SceneObject* root = nullptr;
    StateMachine* machine = nullptr;
};

TEST_F(StateMachineTest, RunsActionsInTurnOrTogetherAndMovesOnWhenAllHaveFinished)
{
    // The two branches run side by side and end after 2 seconds, the longer wait, with quick ahead
    // of slow. The loop then stores 4 and 5 in n in turn: Unless adds the 4, When adds the word
    // for 5. At 1.5 seconds the state is still waiting, at 2.5 it has moved on.
    Start(R"(MachineState { name: "A"; next: "B"
                 Together {
                     InTurn { Wait { seconds: 2 } ArrayAdd { array: "trail"; value: "slow" } }
                     InTurn { Wait { seconds: 1 } ArrayAdd { array: "trail"; value: "quick" } }
                 }
                 ForEach { array: [4, 5]; storeElement: "n"
                     When { value: m.n; equals: 5; ArrayAdd { array: "trail"; value: "five" } }
                     Unless { value: m.n; equals: 5; ArrayAdd { array: "trail"; value: m.n } }
                 } }
             MachineState { name: "B" })");
    Driver::Advance(1.5F);
    EXPECT_EQ(machine->ActiveState(), "A");
    Driver::Advance(1);
    EXPECT_EQ(machine->ActiveState(), "B");
    EXPECT_EQ(Trail(), "quick slow 4 five");
}

TEST_F(StateMachineTest, EventsTakeTheStatesTransitionBeforeTheMachinesAndCutTheStateShort)
{
    // Three words must stay out of the trail. "late" comes after a wait that the event cuts short,
    // "skipped" follows an action that has already left the state since 1 is less than 2, and
    // "replaced" belongs to the first of two states named C, which the second one overrides.
    Start(R"(transitions: ({ Go: "Anywhere" })
             MachineState { name: "A"; transitions: ({ Go: "B" })
                 Wait { seconds: 1 } ArrayAdd { array: "trail"; value: "late" } }
             MachineState { name: "B"
                 CompareNumbers { a: 1; b: 2; less: "C" } ArrayAdd { array: "trail"; value: "skipped" } }
             MachineState { name: "C"; ArrayAdd { array: "trail"; value: "replaced" } }
             MachineState { name: "C" }
             MachineState { name: "Anywhere" })");
    machine->SendEvent("B");
    EXPECT_EQ(machine->ActiveState(), "A") << "only an action may go straight to a state";
    machine->SendEvent("Go");
    EXPECT_EQ(machine->ActiveState(), "C");
    // State C has no transition for Go, so the machine's own one applies.
    machine->SendEvent("Go");
    Driver::Advance(2);
    EXPECT_EQ(machine->ActiveState(), "Anywhere");
    EXPECT_EQ(Trail(), "");
}

TEST_F(StateMachineTest, AReplyThatComesBackMidStateWaitsItsTurn)
{
    // Ping makes the other machine count and broadcast Pong while Ask is still inside its
    // SendEvent. Pong has to wait until "sent" is in the trail; taken at once, it would cut Ask
    // short. The whole exchange fits into the one frame that Start steps.
    Start(R"(MachineState { name: "Ask"; transitions: ({ Pong: "Done" })
                 SendEvent { machine: "other"; event: "Ping" } ArrayAdd { array: "trail"; value: "sent" } }
             MachineState { name: "Done"; ArrayAdd { array: "trail"; value: "answered" } })",
          R"(StateMachine { name: "other"
                 MachineState { name: "Idle"; transitions: ({ Ping: "Reply" }) }
                 MachineState { name: "Reply"; Count { variable: "main.n" } SendEvent { broadcast: true; event: "Pong" } } })");
    EXPECT_EQ(Trail(), "sent answered");
    EXPECT_EQ(N(), 1);
}

TEST_F(StateMachineTest, AGraphThatNeverWaitsIsReportedAndDoesNotHangTheFrame)
{
    const LogRecorder log;
    Start(R"(MachineState { name: "Spin"; next: "Spin"; Count { variable: "n" } })");
    // The state leads to itself without taking time, so only the limit on transitions in a frame
    // ends the loop. The bound allows for two frames' worth.
    EXPECT_LE(N(), 2 * StateMachine::MAX_TRANSITIONS_A_FRAME);
    EXPECT_TRUE(log.Contains("without waiting"));
}

TEST_F(StateMachineTest, StopsWhileHiddenAndStartsAgainFromItsFirstState)
{
    // Hiding the root in B stops the machine at once, so the 100 is never added. Shown again, it
    // begins at A with its variables kept: n goes from 1 to 2.
    Start(R"(MachineState { name: "A"; next: "B"; Count { variable: "n" } Wait { seconds: 1 } }
             MachineState { name: "B"
                 SetProperty { target: root; name: "visible"; value: false } Count { variable: "n"; amount: 100 } })");
    Driver::Advance(3);
    EXPECT_EQ(machine->ActiveState(), "");
    root->SetActive(true);
    Driver::Step();
    EXPECT_EQ(N(), 2);
}

TEST_F(StateMachineTest, NoActionWaitsOnAnUnsetParameter)
{
    const LogRecorder log;
    // Each of these lacks what it needs and has to finish immediately, or B would not be reached
    // within Start's single frame. The last one also has to report the name it cannot find.
    Start(R"(MachineState { name: "A"; next: "B"
                 Wait {} AwaitEvent {} AwaitSignal {} AwaitTap {} AwaitDrop {} AwaitText {} Animate {} MoveTo {}
                 CallMethod {} SetProperty {} GetProperty {} ArrayGet {} ArraySet {} ArrayShuffle {} ForEach {}
                 SetVariable { variable: "undeclared"; value: 1 } }
             MachineState { name: "B" })");
    EXPECT_EQ(machine->ActiveState(), "B");
    EXPECT_TRUE(log.Contains("no variable \"undeclared\""));
}

TEST_F(StateMachineTest, OnlyTheFirstOfABurstOfTapsCounts)
{
    Start(R"(property Button picked
             MachineState { name: "Ask"; next: "Ask"
                 AwaitTap { target: [a, b]; storeIndex: "n"; storeObject: "picked" }
                 ArrayAdd { array: "trail"; value: m.n }
                 SetProperty { target: m.picked; name: "objectName"; value: "picked" }
                 Wait { seconds: 1 } })",
          R"(Button { id: a; objectName: "a"; width: 100; height: 100 }
             Button { id: b; objectName: "b"; x: 200; width: 100; height: 100 })");
    // Looked up before the taps, because the graph renames the tapped button.
    const SceneObject* second = root->Find("b");
    Driver::Tap(second);
    Driver::Tap(second);
    Driver::Tap(root->Find("a"));
    // The first tap stores index 1 for b and the state goes on to its wait of one second. The
    // other two taps fall into that wait and must not be kept for the next round.
    EXPECT_EQ(Trail(), "1");
    EXPECT_EQ(second->Name(), "picked");
}

TEST_F(StateMachineTest, ADraggedPieceGlidesHomeFromAMissAndIsAnAnswerOverAZone)
{
    Start(R"(MachineState { name: "Ask"; next: "Done"
                 AwaitDrop { target: piece; zones: [left, right]; storeZoneIndex: "n" }
                 MoveTo { target: piece; destination: right; arc: 50 } }
             MachineState { name: "Done" })",
          R"(DropZone { id: left; x: 300; y: 300; width: 100; height: 100; hitMargin: 80 }
             DropZone { id: right; objectName: "right"; x: 420; y: 300; width: 100; height: 100; hitMargin: 80 }
             Draggable { id: piece; objectName: "piece"; width: 100; height: 100 })");
    const SceneObject* piece = root->Find("piece");
    const Vector2 home = Driver::CentreOf(piece);
    const Vector2 zone = Driver::CentreOf(root->Find("right"));

    Driver::Drag(home, home + Vector2(0, -500));
    Driver::Advance(1);
    EXPECT_EQ(Driver::CentreOf(piece), home);
    EXPECT_EQ(machine->ActiveState(), "Ask");

    // Letting go 40 left and 90 off the centre of the right zone is 40 outside its edge but within
    // the margin of 80. The left zone's margin takes in the same point. Its centre is about 120
    // away against 98 for the right one, so the nearer zone, index 1, wins.
    Driver::Drag(home, zone + Vector2(-40, 90));
    Driver::Advance(1);
    EXPECT_EQ(machine->ActiveState(), "Done");
    EXPECT_EQ(N(), 1);
    EXPECT_LT(Driver::CentreOf(piece).distanceToPoint(zone), 0.1F);
}

} // namespace
} // namespace Quillby
