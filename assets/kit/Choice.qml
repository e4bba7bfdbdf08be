import QtQuick
import Quillby

// One option of a ButtonMultiToggleController: list its `toggle` there.
Pressable {
    id: root

    property alias text: label.text
    readonly property alias toggle: toggle
    readonly property alias label: label

    implicitWidth: words.advanceWidth + 96
    implicitHeight: Theme.controlHeight
    sound: "Sounds/toggle"
    squash: 0.97

    ToggleButton { id: toggle; button: root }
    TextMetrics { id: words; font: label.font; text: label.text }

    SmoothRectangle {
        anchors.fill: parent
        radius: root.radius
        color: toggle.isOn ? Qt.tint(Theme.paper, Qt.alpha(Theme.teal, 0.14)) : Theme.mist
        border.width: toggle.isOn ? 3 : 2
        border.color: toggle.isOn ? Theme.teal : Theme.line
    }

    CheckMark { x: 16; anchors.verticalCenter: parent.verticalCenter; radius: height / 2; on: toggle.isOn }

    BodyText {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 68
        anchors.rightMargin: 12
        horizontalAlignment: Qt.AlignLeft
        minimumSize: 16
    }
}
