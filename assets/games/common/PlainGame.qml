import QtQuick
import Quillby

// A game of so many rounds of its loop, one after another. The first round is dealt before the introduction, so that
// the child sees what is being talked about.
GameGraph {
    id: graph

    property int roundCount: wordsSize

    MachineState { name: "Opened"; next: "Introduce"; SendEvent { machine: "loop"; event: "Play" } }
    MachineState { name: "Introduced"; next: "Playing" }
    MachineState {
        name: "Played"; next: "Finale"
        Count { variable: "currentWordIndex" }
        CompareNumbers { a: graph.currentWordIndex; b: graph.roundCount; less: "Play" }
    }
}
