import QtQuick
import Quillby
import Quillby.Kit

// A learner's avatar with a pencil, which opens the picker.
Pressable {
    id: root

    property real size: 200
    readonly property alias picture: picture

    width: size
    height: size
    radius: size / 2

    Picture { id: picture; anchors.fill: parent }
    SmoothRectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Math.max(48, root.size * 0.3)
        height: width
        radius: width / 2
        color: Theme.purple
        border.width: 4
        border.color: "white"

        Icon { anchors.centerIn: parent; name: "edit"; size: parent.width * 0.52; color: "white" }
    }
}
