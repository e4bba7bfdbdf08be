import QtQuick
import Quillby

// A round in which the child taps the right one of several answers. A wrong one is named, recorded and asked about
// again. Answers take touches only in "Ask", so a burst of taps counts once.
LoopGraph {
    id: graph

    // The scene's Answers, in the order in which they are used.
    required property var answers

    // What the round is about. A scene whose game has other variable names binds these to its own.
    property var texts: wordsArray
    property var clips: wordsAudioArray
    property var sprites
    property string wanted: correctWord
    property var prompt: correctWordAudio
    property string missedWord: correctWord
    // What is said when the right answer has been picked, and when a wrong one has.
    property var rightSpeech: pickedClip
    property var wrongSpeech: pickedClip

    property bool shuffle: false
    // Leaves the answers in view from one round to the next.
    property bool keepBoard: false
    // How many right answers win a round. Each is picked only once.
    property int picksARound: 1

    // Actions of the scene's own: when the answers have their texts, for each right pick, between two picks of a round,
    // and for a wrong pick.
    property alias afterDeal: afterDealActions.actions
    property alias reward: rewardActions.actions
    property alias nextPick: nextPickActions.actions
    property alias mishap: mishapActions.actions

    property string correctWord
    property var correctWordAudio
    property var wordsArray
    property var wordsAudioArray
    property int wordsInRound

    // The answers in use, and those of them that can still be picked.
    property var dealt
    property var offered
    property Answer picked
    property string pickedText
    property var pickedClip
    // Its index among `texts`, and among `offered`.
    property int pickedIndex
    property int pickedOffer
    property int picksMade
    property var preface

    MachineState {
        name: "Deal"; next: "Ready"
        MoveTo { target: graph.dealt; seconds: 0 }
        DealAnswers {
            answers: graph.answers; texts: graph.texts; clips: graph.clips; sprites: graph.sprites
            wanted: graph.wanted; shuffle: graph.shuffle; storeResult: "dealt"; empty: "Abandon"
        }
        SetVariable { variable: "offered"; value: graph.dealt }
        SetVariable { variable: "picksMade"; value: 0 }
        InTurn { id: afterDealActions }
        SetProperty { target: graph.dealt; name: "shown"; value: true }
        PlaySound { sound: "Sounds/bubble" }
        Wait { seconds: 0.55 }
    }
    MachineState {
        name: "Ask"; together: true
        Prompt { clip: graph.prompt; preface: graph.preface }
        AwaitTap { target: graph.offered; storeObject: "picked"; storeIndex: "pickedOffer"; answered: "Answered" }
    }
    MachineState {
        name: "Answered"; next: "Judge"
        GetProperty { target: graph.picked; name: "text"; storeResult: "pickedText" }
        GetProperty { target: graph.picked; name: "clip"; storeResult: "pickedClip" }
        GetProperty { target: graph.picked; name: "index"; storeResult: "pickedIndex" }
    }
    MachineState { name: "Judge"; Compare { a: graph.pickedText; b: graph.wanted; equal: "Right"; different: "Wrong" } }
    MachineState {
        name: "Wrong"; next: "Ask"
        SaveIncorrectWord { sceneObject: graph.activity; wordVariable: graph.missedWord }
        SetVariable { variable: "preface"; value: graph.incorrectAudio }
        PlaySound { sound: "Sounds/wrong" }
        Trigger { target: graph.picked; name: "Wrong" }
        Trigger { target: graph.game.hero; name: "Oops" }
        Together {
            InTurn { Wait { seconds: 0.35 } Say { clip: graph.wrongSpeech } }
            InTurn { id: mishapActions }
            InTurn { Wait { seconds: 0.5 } MoveTo { target: graph.picked } }
        }
    }
    MachineState {
        name: "Right"; next: "Score"
        SetVariable { variable: "preface" }
        ArrayRemoveAt { array: "offered"; index: graph.pickedOffer }
        Count { variable: "picksMade" }
        PlaySound { sound: "Sounds/correct" }
        Trigger { target: graph.picked; name: "Right" }
        Together {
            InTurn { Wait { seconds: 0.25 } Say { clip: graph.rightSpeech } }
            InTurn { id: rewardActions }
            Wait { seconds: 0.6 }
        }
        CompareNumbers { a: graph.picksMade; b: graph.picksARound; less: "NextPick" }
    }
    MachineState { name: "NextPick"; next: "Ask"; InTurn { id: nextPickActions } }
    MachineState {
        name: "Clear"; next: "Done"
        Unless {
            value: graph.keepBoard
            SetProperty { target: graph.dealt; name: "shown"; value: false }
        }
        Wait { seconds: 0.3 }
    }
}
