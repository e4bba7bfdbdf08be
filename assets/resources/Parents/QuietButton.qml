import QtQuick
import Quillby
import Quillby.Kit

// A button for an action that should not draw the eye.
Pressable {
    id: root

    property alias text: label.text
    property alias icon: glyph.name
    property color color: Theme.ink

    implicitWidth: content.width + 48
    implicitHeight: 60
    radius: height / 2
    squash: 0.97
    hitMargin: 4

    Block {
        anchors.fill: parent
        radius: root.radius
        color: root.hovered ? Theme.mist : Theme.paper
        borderWidth: 2
        borderColor: Qt.alpha(Theme.outline, 0.6)
    }
    Row {
        id: content

        anchors.centerIn: parent
        spacing: 10

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 28; color: root.color }
        Heading { id: label; anchors.verticalCenter: parent.verticalCenter; visible: text !== ""; size: 24; color: root.color }
    }
}
