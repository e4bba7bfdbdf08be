import QtQuick
import Quillby

// A round in which the child turns reels until they spell the word. There is no wrong answer, and a word that is only
// turned past does not count.
LoopGraph {
    id: graph

    // Three or four ReelButtons, from left to right.
    required property var reels
    // Actions of the scene's own, for as long as the reels can be turned.
    property alias turning: turningActions.actions

    property string correctWord
    property var correctWordAudio
    property var wordsArray
    property var wordsAudioArray
    property var leftWordsArray
    property var middleLeftWordsArray
    property var middleRightWordsArray
    property var rightWordsArray
    readonly property string spelled: reels[0].text + reels[1].text + reels[2].text + (reels[3]?.text ?? "")
    property bool solved

    MachineState {
        name: "Deal"; next: "Ready"
        Compare { a: graph.correctWord; b: ""; equal: "Abandon" }
        SetVariable { variable: "solved"; value: false }
        When { value: graph.spelled; equals: graph.correctWord; CallMethod { target: graph.reels; method: "Turn"; args: 1 } }
    }
    MachineState {
        name: "Ask"; together: true
        SetProperty { target: graph.reels; name: "interactable"; value: true }
        Prompt { clip: graph.correctWordAudio }
        InTurn { id: turningActions }
        Repeat {
            AwaitValue { value: graph.spelled; equals: graph.correctWord }
            Wait { seconds: 0.6 }
            Compare { a: graph.spelled; b: graph.correctWord; equal: "Spelled" }
        }
    }
    MachineState {
        name: "Spelled"; next: "Score"
        SetProperty { target: graph.reels; name: "interactable"; value: false }
        SetVariable { variable: "solved"; value: true }
        PlaySound { sound: "Sounds/correct" }
        Wait { seconds: 0.25 }
        Say { clip: graph.correctWordAudio }
    }
}
