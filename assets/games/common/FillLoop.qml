import QtQuick
import Quillby

// A round in which the child spells a word by tapping its missing parts in order. A right piece flies into its Gap; a
// wrong one is recorded and stays on offer.
LoopGraph {
    id: graph

    // The scene's Answers and its Gaps, each in the order in which they are used.
    required property var answers
    required property var gaps

    // The pieces on offer, and what each says when it is picked.
    required property var texts
    property var clips
    // The word's parts in order, and the same with "_" for those left out. Without a pattern, all are.
    required property var parts
    property var pattern
    property var prompt: correctWordAudio
    property string missedWord: correctWord
    property bool shuffle: false

    // Actions of the scene's own: when the pieces have their texts, as a right one flies to its gap, and for a wrong one.
    property alias afterDeal: afterDealActions.actions
    property alias reward: rewardActions.actions
    property alias mishap: mishapActions.actions

    property string correctWord
    property var correctWordAudio

    // The answers in use, and those of them that can still be picked.
    property var dealt
    property var offered
    // The gaps in use, and those of them that are still empty.
    property var word
    property var unfilled
    property Answer picked
    property int pickedOffer
    property Gap gap
    property int gapOffer
    property var preface

    MachineState {
        name: "Deal"; next: "Ready"
        MoveTo { target: graph.dealt; seconds: 0 }
        SetProperty { target: graph.dealt; name: "opacity"; value: 1 }
        DealAnswers {
            answers: graph.answers; texts: graph.texts; clips: graph.clips; shuffle: graph.shuffle
            storeResult: "dealt"
        }
        DealAnswers { answers: graph.gaps; texts: graph.parts; storeResult: "word"; empty: "Abandon" }
        SetProperty { target: graph.word; name: "filled"; value: false }
        When { value: graph.pattern !== undefined; SetProperty { target: graph.word; name: "given"; values: graph.pattern } }
        SetVariable { variable: "offered"; value: graph.dealt }
        SetVariable { variable: "unfilled"; value: [] }
        ForEach {
            array: graph.word; storeElement: "gap"
            When { value: graph.gap?.isEmpty; ArrayAdd { array: "unfilled"; value: graph.gap } }
        }
        SetProperty { target: graph.word; name: "shown"; value: true }
        InTurn { id: afterDealActions }
        SetProperty { target: graph.dealt; name: "shown"; value: true }
        PlaySound { sound: "Sounds/bubble" }
        Wait { seconds: 0.55 }
    }
    MachineState { name: "Ready"; next: "Check"; AwaitValue { value: graph.game.introduced } }
    MachineState {
        name: "Check"
        CompareNumbers { a: graph.unfilled?.length ?? 0; b: 0; equal: "Spelled"; different: "Ask" }
    }
    MachineState {
        name: "Ask"; together: true
        SetVariable { variable: "gapOffer"; value: 0 }
        ArrayGet { array: graph.unfilled; storeResult: "gap" }
        SetProperty { target: graph.gap; name: "isNext"; value: true }
        Prompt { clip: graph.prompt; preface: graph.preface }
        AwaitTap { target: graph.offered; storeObject: "picked"; storeIndex: "pickedOffer"; answered: "Judge" }
    }
    MachineState { name: "Judge"; Compare { a: graph.picked?.text; b: graph.gap?.text; equal: "Right"; different: "Wrong" } }
    MachineState {
        name: "Wrong"; next: "Ask"
        SaveIncorrectWord { sceneObject: graph.activity; wordVariable: graph.missedWord }
        SetVariable { variable: "preface"; value: graph.incorrectAudio }
        PlaySound { sound: "Sounds/wrong" }
        Trigger { target: graph.picked; name: "Wrong" }
        Trigger { target: graph.game.hero; name: "Oops" }
        Together {
            InTurn { Wait { seconds: 0.35 } Say { clip: graph.picked?.clip } }
            InTurn { id: mishapActions }
            InTurn { Wait { seconds: 0.5 } MoveTo { target: graph.picked } }
        }
    }
    MachineState {
        name: "Right"; next: "Check"
        SetVariable { variable: "preface" }
        ArrayRemoveAt { array: "offered"; index: graph.pickedOffer }
        ArrayRemoveAt { array: "unfilled"; index: graph.gapOffer }
        Together {
            Say { clip: graph.picked?.clip }
            InTurn { id: rewardActions }
            InTurn {
                MoveTo { target: graph.picked; grip: graph.picked?.tile ?? null; destination: graph.gap; seconds: 0.3 }
                PlaySound { sound: "Sounds/snap" }
                // It keeps its place in a row, so that the others do not move under the child's finger.
                SetProperty { target: graph.picked; name: "opacity"; value: 0 }
                SetProperty { target: graph.gap; name: "isNext"; value: false }
                SetProperty { target: graph.gap; name: "filled"; value: true }
            }
        }
    }
    MachineState {
        name: "Spelled"; next: "Score"
        PlaySound { sound: "Sounds/correct" }
        SetProperty { target: graph.dealt; name: "shown"; value: false }
        ForEach { array: graph.word; storeElement: "gap"; Trigger { target: graph.gap; name: "Hop" } Wait { seconds: 0.1 } }
        Say { clip: graph.correctWordAudio }
    }
    MachineState {
        name: "Clear"; next: "Done"
        SetProperty { target: graph.word; name: "shown"; value: false }
        Wait { seconds: 0.3 }
    }
}
