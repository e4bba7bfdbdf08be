import QtQuick
import Quillby

// A round in which the game's code hears the child's answer. The code sends either its verdict, "CORRECT_ANSWER" or
// "INCORRECT_ANSWER", or an event that the scene routes to "Judge", having written the answer into `selectedWord`.
LoopGraph {
    id: graph

    // A clip, or an array of clips.
    required property var prompt
    property string missedWord: correctWord
    // Off, a wrong answer ends the round too.
    property bool retries: true
    // Whether the code has dealt anything.
    property bool playable: correctWord !== ""

    // Actions of the scene's own: showing the question, letting the child answer, and for a right and a wrong answer.
    property alias afterDeal: afterDealActions.actions
    property alias listening: listeningActions.actions
    property alias reward: rewardActions.actions
    property alias mishap: mishapActions.actions

    property string correctWord
    property string selectedWord
    property var preface
    readonly property bool asking: activeState === "Ask"

    MachineState {
        name: "Deal"; next: "Ready"
        Compare { a: graph.playable; different: "Abandon" }
        SetVariable { variable: "preface" }
        InTurn { id: afterDealActions }
    }
    MachineState {
        name: "Ask"; together: true
        transitions: ({ CORRECT_ANSWER: "Right", INCORRECT_ANSWER: "Wrong", OnFallingObjectClick: "Judge" })
        Prompt { clip: graph.prompt; preface: graph.preface }
        InTurn { id: listeningActions }
    }
    MachineState {
        name: "Judge"
        Compare { a: graph.selectedWord; b: graph.correctWord; equal: "Right"; different: "Wrong" }
    }
    MachineState {
        name: "Wrong"; next: "Ask"
        SaveIncorrectWord { sceneObject: graph.activity; wordVariable: graph.missedWord }
        SetVariable { variable: "preface"; value: graph.incorrectAudio }
        PlaySound { sound: "Sounds/wrong" }
        Trigger { target: graph.game.hero; name: "Oops" }
        Together { InTurn { id: mishapActions } Wait { seconds: 0.6 } }
        Compare { a: graph.retries; different: "Clear" }
    }
    MachineState {
        name: "Right"; next: "Score"
        PlaySound { sound: "Sounds/correct" }
        Together { InTurn { id: rewardActions } Wait { seconds: 0.6 } }
    }
}
