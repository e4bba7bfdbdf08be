import QtQuick
import Quillby
import Quillby.Kit

// A generous drop zone that shows itself with a pulsing outline while a drop is awaited, and lights up under a piece.
DropZone {
    id: spot

    property alias radius: outline.radius

    width: 184; height: 124
    hitMargin: 70

    Rectangle {
        id: outline

        anchors.fill: parent
        radius: 26
        color: spot.hovered ? "#b0fff3b0" : "#50ffffff"
        border.color: "white"
        border.width: 6
        opacity: spot.open ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    ClipAnimator {
        Clip {
            name: "Beckon"; playing: spot.open; length: 1.4; loop: true; frameRate: 15
            Motion { target: outline; scale: [1, 1.06, 1] }
        }
    }
}
