import QtQuick
import Quillby

// The join loop for a word family: `piece` is an array of Answers, each with a first letter, and any of them may be
// joined to the one ending. Each is used once, and all come back when none is left.
JoinLoop {
    id: graph

    required property var prefixes
    // A tap sends the piece to the zone, in place of a drag.
    property bool tap: false

    property var lettersAudioArray
    property var wordsAudioArray

    // The pieces that have not been used, and the picked one's index among them and among the prefixes.
    property var offered
    property int offeredCount
    property int pickedOffer
    property int pickedIndex

    prompt: game.introductionAudio
    partClips: [pickedClip]
    parts: [picked]

    MachineState { name: "Deal"; CompareNumbers { a: graph.offeredCount; b: 0; equal: "Lay"; different: "Ready" } }
    MachineState {
        name: "Lay"; next: "Show"
        MoveTo { target: graph.piece; seconds: 0 }
        DealAnswers {
            answers: graph.piece; texts: graph.prefixes; clips: graph.lettersAudioArray
            storeResult: "offered"; empty: "Abandon"
        }
    }
    // The introduction has only just been heard, so it is not said again until it is wanted.
    MachineState {
        name: "Ask"; together: true
        InTurn {
            AwaitEvent { event: "Help"; timeout: 15 }
            Prompt { clip: graph.prompt }
        }
        When {
            value: graph.tap
            AwaitTap { target: graph.offered; storeObject: "picked"; storeIndex: "pickedOffer" }
            SendEvent { event: "Picked" }
        }
        Unless {
            value: graph.tap
            SetProperty { target: graph.offered; name: "canDrag"; value: true }
            AwaitDrop { target: graph.offered; zones: graph.zone; storeObject: "picked"; storeIndex: "pickedOffer" }
            SendEvent { event: "Picked" }
        }
    }
    MachineState {
        name: "Picked"; next: "Join"
        GetProperty { target: graph.picked; name: "index"; storeResult: "pickedIndex" }
        ArrayGet { array: graph.wordsAudioArray; index: graph.pickedIndex; storeResult: "wordAudio" }
        ArrayRemoveAt { array: "offered"; index: graph.pickedOffer }
        ArrayLength { array: graph.offered; storeResult: "offeredCount" }
        When {
            value: graph.tap
            PlaySound { sound: "Sounds/swish" }
            MoveTo { target: graph.picked; destination: graph.zone; arc: 90; seconds: 0.5 }
        }
    }
    MachineState {
        name: "Clear"; next: "Done"
        SetProperty { target: graph.picked; name: "shown"; value: false }
        Wait { seconds: 0.3 }
        SetVariable { variable: "joined"; value: false }
    }
}
