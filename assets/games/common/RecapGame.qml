import QtQuick
import Quillby

// A game of one or more rounds of several words each. The words that were missed in a round are announced, and asked
// again, before it ends.
GameGraph {
    id: graph

    property int rounds: 1
    // Counts from 0.
    property int round
    property var roundCompleteAudio
    // Announce a recap of one word, and of several.
    property var recapOneAudio
    property var recapMoreAudio

    // The game's own calls: to deal a round, and to put the number of missed words still to come into `wordsToRecap`.
    property alias startRound: startRoundActions.actions
    property alias countMisses: countMissesActions.actions

    property int wordsToRecap
    property bool isInRecap

    MachineState { name: "Opened"; next: "StartRound" }
    MachineState {
        name: "StartRound"; next: "Introduce"
        SetVariable { variable: "currentWordIndex"; value: 0 }
        SetVariable { variable: "isInRecap"; value: false }
        InTurn { id: startRoundActions }
        Compare { a: graph.introduced; equal: "Play" }
        SendEvent { machine: "loop"; event: "Play" }
    }
    MachineState { name: "Introduced"; next: "Playing" }
    MachineState {
        name: "Played"; next: "Play"
        Count { variable: "currentWordIndex" }
        CompareNumbers { a: graph.currentWordIndex; b: graph.wordsSize; less: "Play" }
        InTurn { id: countMissesActions }
        CompareNumbers { a: graph.wordsToRecap; b: 0; equal: "RoundOver" }
        Compare { a: graph.isInRecap; equal: "Play" }
        SetVariable { variable: "isInRecap"; value: true }
        When { value: graph.wordsToRecap; equals: 1; Say { clip: graph.recapOneAudio } }
        Unless { value: graph.wordsToRecap; equals: 1; Say { clip: graph.recapMoreAudio } }
    }
    MachineState {
        name: "RoundOver"; next: "StartRound"
        Count { variable: "round" }
        CompareNumbers { a: graph.round; b: graph.rounds; equal: "Finale"; greater: "Finale" }
        PlaySound { sound: "Sounds/chime" }
        Trigger { target: graph.hero; name: "Happy" }
        Say { clip: graph.roundCompleteAudio }
    }
}
