import QtQuick
import Quillby
import Quillby.Kit

// Rings its parent and ticks it.
Block {
    id: root

    // Of the tick, from the top right corner.
    property real inset: 14

    anchors.fill: parent
    color: "transparent"
    borderWidth: 5
    borderColor: Theme.teal

    SmoothRectangle {
        x: root.width - width - root.inset
        y: root.inset
        width: 48
        height: 48
        radius: 24
        color: Theme.teal
        border.width: 3
        border.color: "white"

        Icon { anchors.centerIn: parent; name: "check"; size: 30; color: "white" }
    }
}
