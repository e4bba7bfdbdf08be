import QtQuick
import Quillby
import Quillby.Kit

// Rings its parent and ticks it.
SceneObject {
    id: root

    // Of the tick, from the top right corner.
    property real inset: 14
    property alias radius: ring.radius

    anchors.fill: parent

    SmoothRectangle { id: ring; anchors.fill: parent; color: "transparent"; border.width: 5; border.color: Theme.teal }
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
