pragma ComponentBehavior: Bound
import QtQuick
import Quillby

// The shadow of its rounded parent.
Item {
    id: root

    property real radius: Theme.radius
    property real depth: 8

    anchors.fill: parent
    z: -1

    Repeater {
        model: 3

        SmoothRectangle {
            required property int index
            readonly property real spread: index * root.depth * 0.35

            x: -spread
            y: root.depth * (0.5 + index * 0.15) - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: Qt.alpha(Theme.shadow, 0.07 - index * 0.022)
        }
    }
}
