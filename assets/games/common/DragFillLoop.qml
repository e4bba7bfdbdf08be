import QtQuick
import Quillby

// The fill loop for a scene in which the pieces are carried to the gaps, in any order. One that is let go anywhere else
// glides home, and is no mistake.
FillLoop {
    id: graph

    MachineState {
        name: "Ask"; together: true
        SetProperty { target: graph.offered; name: "canDrag"; value: true }
        Prompt { clip: graph.prompt; preface: graph.preface }
        AwaitDrop {
            target: graph.offered; zones: graph.unfilled; answered: "Judge"
            storeObject: "picked"; storeIndex: "pickedOffer"; storeZone: "gap"; storeZoneIndex: "gapOffer"
        }
    }
}
