import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// A hole, and the meerkat who pops out of it holding a word.
Item {
    id: burrow

    property alias back: back.source
    property alias front: front.source
    property alias hat: meerkat.hat
    readonly property alias target: target

    width: 240; height: 300

    Picture { id: back; y: 190; width: 240 }
    Item {
        y: -80; width: 240; height: 342
        clip: true

        Answer {
            id: target

            readonly property alias holder: meerkat

            x: 10; y: shown ? 90 : 340; width: 220; height: 250
            visible: false
            lively: false
            tileOffset: 62
            tile.height: 100
            letterSize: 68
            clips: SquashClip { target: target.body }

            Behavior on y { NumberAnimation { duration: 260; easing.type: Easing.OutQuad } }

            Meerkat { id: meerkat; x: 2; y: -14; height: 320; shadow: false }
        }
    }
    Picture { id: front; y: 190; width: 240 }
}
