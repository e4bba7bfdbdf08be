import QtQuick
import Quillby

// The pick loop for a scene in which the answer is carried to a DropZone. One that is let go anywhere else glides
// home, and is no mistake.
PickLoop {
    id: graph

    required property var zones

    property DropZone zone
    property int zoneIndex

    MachineState {
        name: "Ask"; together: true
        SetProperty { target: graph.offered; name: "canDrag"; value: true }
        Prompt { clip: graph.prompt; preface: graph.preface }
        AwaitDrop {
            target: graph.offered; zones: graph.zones; answered: "Answered"
            storeObject: "picked"; storeIndex: "pickedOffer"; storeZone: "zone"; storeZoneIndex: "zoneIndex"
        }
    }
}
