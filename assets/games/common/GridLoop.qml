import QtQuick
import Quillby

// A round in which the child traces one of the words hidden in a grid. The prompt suggests one, but any that is still
// sought will do, wherever its letters lie in a line.
LoopGraph {
    id: graph

    required property GridTracer tracer
    // One letter a cell, row by row.
    required property var letters

    // Actions of the scene's own, for a trace that spells no word.
    property alias mishap: mishapActions.actions

    property var wordList
    property var wordAudioArray
    property var wordLocationArray

    // The indices of the words not yet found, and the cells of each that has been.
    property var sought
    property var marks: []
    property var selection
    property int cell
    property string spelled
    property int wordIndex
    property int soughtIndex
    property var preface
    readonly property bool asking: activeState === "Ask"

    MachineState {
        name: "Deal"; next: "Ready"
        When { value: graph.sought === undefined; ArrayOfIndices { count: graph.game.wordsSize; storeResult: "sought" } }
        SetVariable { variable: "preface"; value: Assets.url("Voice/find-the-word") }
    }
    MachineState {
        name: "Ask"; together: true
        Prompt { clip: graph.wordAudioArray?.[graph.sought?.[0]]; preface: graph.preface }
        InTurn {
            // A mere touch of one cell is no answer.
            Repeat {
                AwaitSignal { target: graph.tracer; signalName: "traced" }
                CompareNumbers { a: graph.tracer.startIndex; b: graph.tracer.endIndex; different: "Judge" }
            }
        }
    }
    MachineState {
        name: "Judge"
        GetGridSelectionArray {
            columnCount: graph.tracer.columns; startIndex: graph.tracer.startIndex; endIndex: graph.tracer.endIndex
            selectedIndexesTarget: "selection"
        }
        GridWordLocationCheck {
            startIndex: graph.tracer.startIndex; endIndex: graph.tracer.endIndex; arraySource: graph.wordLocationArray
            indexTarget: "wordIndex"; foundEvent: "Found"; continueEvent: "Read"
        }
    }
    MachineState {
        name: "Read"
        SetVariable { variable: "spelled"; value: "" }
        ForEach {
            array: graph.selection; storeElement: "cell"
            SetVariable { variable: "spelled"; value: graph.spelled + graph.letters?.[graph.cell] }
        }
        ArrayFind { array: graph.wordList; value: graph.spelled; storeResult: "wordIndex"; found: "Found"; missing: "Wrong" }
    }
    MachineState {
        name: "Found"; next: "Score"
        SetVariable { variable: "preface"; value: Assets.url("Voice/found-already") }
        ArrayFind { array: graph.sought; value: graph.wordIndex; storeResult: "soughtIndex"; missing: "Ask" }
        ArrayRemoveAt { array: "sought"; index: graph.soughtIndex }
        ArrayAdd { array: "marks"; value: graph.selection }
        PlaySound { sound: "Sounds/correct" }
        Wait { seconds: 0.25 }
        Say { clip: graph.wordAudioArray?.[graph.wordIndex] }
    }
    MachineState {
        name: "Wrong"; next: "Ask"
        SetVariable { variable: "preface"; value: graph.incorrectAudio }
        PlaySound { sound: "Sounds/wrong" }
        Trigger { target: graph.game.hero; name: "Oops" }
        Together { InTurn { id: mishapActions } Wait { seconds: 0.6 } }
    }
}
