import QtQuick
import Quillby

// A round in which the child types a word and sends it with Enter or the Done button. A wrong try is recorded and rubbed
// out, and `missed` tells the scene to show the word to copy, so that nobody is ever stuck.
LoopGraph {
    id: graph

    required property InputField field
    required property TypeOnScreenKeyboard keyboard
    required property Button doneButton
    required property TypeWordSignBehaviour sign

    // Actions of the scene's own: when the field is empty for a new word, all the while the child types, and for a
    // wrong try.
    property alias afterDeal: afterDealActions.actions
    property alias listening: listeningActions.actions
    property alias mishap: mishapActions.actions

    property string word
    property var wordAudio
    property real doneAudioTime
    property real sayItAudioTime

    property string typed
    property bool missed
    property var preface
    readonly property bool asking: activeState === "Ask"

    MachineState {
        name: "Deal"; next: "Ready"
        SetVariable { variable: "missed"; value: false }
        SetVariable { variable: "preface" }
        SetProperty { target: graph.field; name: "text"; value: "" }
        CallMethod { target: graph.sign; method: "SetDefaultSprite" }
        CallMethod { target: graph.keyboard; method: "SetActive"; args: true }
        InTurn { id: afterDealActions }
    }
    MachineState {
        name: "Ask"; together: true
        SetProperty { target: graph.field; name: "focus"; value: true }
        Prompt { clip: graph.wordAudio; preface: graph.preface }
        InTurn { id: listeningActions }
        InTurn {
            AwaitText { target: graph.field; submit: graph.doneButton; storeResult: "typed" }
            Compare { a: graph.typed.trim(); b: graph.word; equal: "Right"; different: "Wrong" }
        }
    }
    MachineState {
        name: "Wrong"; next: "Ask"
        SaveIncorrectWord { sceneObject: graph.activity; wordVariable: graph.word }
        CallMethod { target: graph.activity; method: "HandleIncorrectWord"; args: graph.word }
        CallMethod { target: graph.sign; method: "SetIncorrectSprite" }
        SetVariable { variable: "preface"; value: graph.incorrectAudio }
        SetVariable { variable: "missed"; value: true }
        PlaySound { sound: "Sounds/wrong" }
        Trigger { target: graph.game.hero; name: "Oops" }
        Together { InTurn { id: mishapActions } Wait { seconds: 1.4 } }
        PlaySound { sound: "Sounds/swish" }
        SetProperty { target: graph.field; name: "text"; value: "" }
        CallMethod { target: graph.sign; method: "SetDefaultSprite" }
    }
    MachineState {
        name: "Right"; next: "Score"
        CallMethod { target: graph.sign; method: "SetCorrectSprite" }
        PlaySound { sound: "Sounds/correct" }
        Wait { seconds: 0.25 }
        Say { clip: graph.wordAudio }
    }
}
