import QtQuick
import Quillby

// A round in which the child carries a piece to the rest of its word, and hears the parts and then the whole. There is
// no wrong answer: a piece that is let go anywhere else glides home.
LoopGraph {
    id: graph

    // The Answer that is carried, and the DropZone where it belongs.
    required property var piece
    required property var zone
    // The Answers that show the rest of the word. A scene binds their texts.
    property var rest

    // What the round is about. A scene whose game has other variable names binds these to its own.
    property string pieceText: firstLetter
    property var pieceClip: firstLetterAudio
    property var wholeClip: wordAudio
    property var prompt: pieceClip
    // The word's parts from left to right: their clips, and for each the Answer, or Answers, that swell as it is said.
    property var partClips: [pickedClip, remainingLettersAudio]
    property var parts: [picked, rest]

    // Actions of the scene's own: when the pieces have appeared, when the piece is in its place, and with the whole word.
    property alias afterDeal: afterDealActions.actions
    property alias joining: joiningActions.actions
    property alias blending: blendingActions.actions

    property string firstLetter
    property var firstLetterAudio
    property var remainingLettersAudio
    property var wordAudio

    property Answer picked
    property var pickedClip
    // The piece is in its place, until the round is cleared away.
    property bool joined
    property var part
    property var partClip
    property int partIndex

    MachineState { name: "Deal"; Compare { a: graph.pieceText; b: ""; equal: "Abandon"; different: "Lay" } }
    MachineState {
        name: "Lay"; next: "Show"
        MoveTo { target: graph.piece; seconds: 0 }
        SetProperty { target: graph.piece; name: "text"; value: graph.pieceText }
        SetProperty { target: graph.piece; name: "clip"; value: graph.pieceClip }
    }
    MachineState {
        name: "Show"; next: "Ready"
        MoveTo { target: graph.rest; seconds: 0 }
        SetProperty { target: graph.rest; name: "shown"; value: true }
        SetProperty { target: graph.piece; name: "shown"; value: true }
        PlaySound { sound: "Sounds/bubble" }
        Together {
            InTurn { id: afterDealActions }
            Wait { seconds: 0.55 }
        }
    }
    MachineState {
        name: "Ask"; together: true
        SetProperty { target: graph.piece; name: "canDrag"; value: true }
        Prompt { clip: graph.prompt }
        AwaitDrop { target: graph.piece; zones: graph.zone; storeObject: "picked"; answered: "Join" }
    }
    MachineState {
        name: "Join"; next: "Blend"
        GetProperty { target: graph.picked; name: "clip"; storeResult: "pickedClip" }
        MoveTo { target: graph.picked; destination: graph.zone; seconds: 0.18 }
        PlaySound { sound: "Sounds/snap" }
        SetVariable { variable: "joined"; value: true }
        InTurn { id: joiningActions }
        Wait { seconds: 0.25 }
    }
    MachineState {
        name: "Blend"; next: "Score"
        ForEach {
            array: graph.partClips; storeElement: "partClip"; storeIndex: "partIndex"
            ArrayGet { array: graph.parts; index: graph.partIndex; storeResult: "part" }
            Trigger { target: graph.part; name: "Sound" }
            Together {
                Say { clip: graph.partClip }
                Wait { seconds: 0.55 }
            }
        }
        Trigger { target: graph.picked; name: "Right" }
        Trigger { target: graph.rest; name: "Right" }
        Together {
            Say { clip: graph.wholeClip }
            InTurn { id: blendingActions }
            Wait { seconds: 0.9 }
        }
        PlaySound { sound: "Sounds/correct" }
    }
    MachineState {
        name: "Clear"; next: "Done"
        SetProperty { target: graph.piece; name: "shown"; value: false }
        SetProperty { target: graph.rest; name: "shown"; value: false }
        Wait { seconds: 0.3 }
        SetVariable { variable: "joined"; value: false }
    }
}
