import QtQuick
import Quillby

// The look of a switch.
SmoothRectangle {
    id: root

    property bool on

    implicitWidth: 92
    implicitHeight: 52
    radius: height / 2
    color: on ? Theme.teal : Theme.outline

    Behavior on color { ColorAnimation { duration: Theme.gentle } }

    SmoothRectangle {
        x: root.on ? root.width - width - y : y
        y: 5
        width: root.height - 2 * y
        height: width
        radius: width / 2

        Behavior on x { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }

        Icon { anchors.centerIn: parent; name: "check"; size: 26; color: Theme.teal; visible: root.on }
    }
}
