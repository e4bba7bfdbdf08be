import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The place of one part of a word. It is an empty slot until the part is put in, and a tile from then on. The graph deals
// it and fills it.
DropZone {
    id: gap

    // The part that belongs here, and what is known of it at the start: "_" when it is left out.
    property string text
    property string given: "_"
    property int place
    property bool filled
    property bool shown: false
    // The one that a tapped piece would go to.
    property bool isNext
    readonly property bool isEmpty: given === "_" && !filled
    readonly property alias tile: tile
    readonly property alias slot: slot

    width: 124; height: 128
    hitMargin: 50

    Item {
        id: body

        anchors.fill: parent
        visible: scale > 0
        scale: gap.shown ? 1 : 0

        Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }

        TileSlot { id: slot; anchors.fill: parent; visible: gap.isEmpty; highlighted: gap.hovered || gap.isNext }
        Tile { id: tile; anchors.fill: parent; visible: !gap.isEmpty; text: gap.text; label.size: 76 }
    }
    Sparkles { anchors.centerIn: parent; when: gap.filled }

    ClipAnimator {
        Clip {
            name: "Beckon"; playing: gap.open || gap.isNext; length: 1.4; loop: true; frameRate: 15
            Motion { target: slot; scale: [1, 1.06, 1] }
        }
        Clip { name: "Hop"; length: 0.4; layer: 1; Motion { target: body; y: [0, -34, 0] } }
    }
}
