import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// A sailing boat, with a letter on its sail and an ant at its bow, that takes a picture aboard.
// Triggers: "Sound" while its letter is said, and "Wrong".
DropZone {
    id: boat

    property string paint
    property alias letter: label.text
    property bool facesLeft
    property bool loaded
    property alias cargo: crate.picture
    property alias cargoText: crate.text
    readonly property alias hold: crate
    readonly property alias captain: captain

    width: 380; height: 460

    Item {
        id: body

        anchors.fill: parent
        transformOrigin: Item.Bottom
        scale: boat.hovered ? 1.05 : 1

        Behavior on scale { NumberAnimation { duration: 120 } }

        Picture {
            id: sail

            x: 70; width: 240; height: 380
            source: Qt.resolvedUrl(boat.paint + "-sail.svg")

            ReadingText { id: label; x: 30; y: -22; width: 180; height: 290; size: 136; wrap: false }
        }
        Ant { id: captain; x: boat.facesLeft ? 6 : 374 - width; y: 226; height: 160; mirrored: boat.facesLeft; shadow: false }
        Tile { id: crate; x: boat.facesLeft ? 170 : 60; y: 234; width: 150; height: 150; opacity: boat.loaded ? 1 : 0 }
        Picture { y: 350; width: 380; source: Qt.resolvedUrl(boat.paint + "-hull.svg") }
    }

    ClipAnimator {
        Clip { name: "Sound"; length: 0.55; Motion { target: sail; scale: [1, 1.14, 1.14, 1]; origin: Qt.point(0.5, 1) } }
        Clip { name: "Wrong"; length: 0.9; Motion { target: body; rotation: [0, -6, 5, -3, 0]; origin: Qt.point(0.5, 1) } }
    }
}
