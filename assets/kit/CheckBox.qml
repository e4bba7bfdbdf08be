import QtQuick
import Quillby

// A toggle that turns itself, with words beside it.
Toggle {
    id: root

    property alias text: label.text
    property bool round
    readonly property alias label: label

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: Math.max(52, label.height)

    FocusRing {}
    SoundCue { sound: "Sounds/toggle"; when: root.pressed }

    CheckMark {
        anchors.verticalCenter: parent.verticalCenter
        on: root.isOn
        radius: root.round ? height / 2 : 11
        scale: root.pressed ? 0.85 : 1
    }

    BodyText {
        id: label

        x: 54
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x
        horizontalAlignment: Qt.AlignLeft
    }
}
