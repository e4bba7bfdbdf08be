import QtQuick
import Quillby

// The box of a checkbox, or, when round, of a radio option.
SmoothRectangle {
    id: root

    property bool on

    implicitWidth: 38
    implicitHeight: 38
    radius: 11
    color: on ? Theme.teal : Theme.paper
    border.width: 3
    border.color: on ? Theme.teal : Theme.outline

    Icon {
        anchors.centerIn: parent
        name: "check"
        size: root.height * 0.7
        scale: root.on ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }
    }
}
