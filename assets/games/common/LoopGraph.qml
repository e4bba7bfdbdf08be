import QtQuick
import Quillby

// What every loop machine shares: it plays one round each time the game machine tells it to.
// A derived graph supplies two states. "Deal" shows the round's data and goes to "Ready", or to "Abandon" when there is
// nothing to show. "Ask" waits for the child, and leads to "Score" once the round is won.
StateMachine {
    id: graph

    name: "loop"

    required property GameGraph game
    readonly property AbstractActivity activity: game.activity

    // The stars to light when this round is won.
    property int finishedRounds: game.currentWordIndex + 1

    // Actions of the scene's own: before LoopStart, after it, the reward for a round, and the clearing up.
    property alias beforeRound: beforeRoundActions.actions
    property alias beforeDeal: beforeDealActions.actions
    property alias payoff: payoffActions.actions
    property alias afterRound: afterRoundActions.actions

    property var correctAudio
    property var incorrectAudio

    MachineState { name: "Idle"; transitions: ({ Play: "Start" }) }
    MachineState {
        name: "Start"; next: "Deal"
        InTurn { id: beforeRoundActions }
        CallMethod { target: graph.activity; method: "LoopStart"; args: graph.game.currentWordIndex }
        InTurn { id: beforeDealActions }
    }
    MachineState { name: "Ready"; next: "Ask"; AwaitValue { value: graph.game.introduced } }
    MachineState {
        name: "Score"; next: "Clear"; together: true
        CallMethod { target: graph.activity; method: "LoopEnd"; args: graph.finishedRounds }
        InTurn { id: payoffActions }
        InTurn { Wait { seconds: 0.5 } Say { clip: graph.correctAudio } }
    }
    MachineState { name: "Clear"; next: "Done" }
    MachineState {
        name: "Done"; next: "Idle"
        InTurn { id: afterRoundActions }
        SendEvent { machine: "game"; event: "RoundDone" }
    }
    MachineState { name: "Abandon"; CallMethod { target: graph.activity; method: "Abandon" } }
}
