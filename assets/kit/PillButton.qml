import QtQuick

// A button with words, and perhaps an icon. It is as wide as they need; given less, the words shrink.
RaisedButton {
    id: root

    property alias text: label.text
    property alias icon: glyph.name
    readonly property alias label: label
    readonly property real iconRoom: icon ? glyph.size + 12 : 0

    implicitWidth: Math.max(180, words.advanceWidth + iconRoom + 72)
    implicitHeight: Theme.controlHeight + depth + 4

    TextMetrics { id: words; font: label.font; text: label.text }

    Row {
        anchors.centerIn: parent
        spacing: 12

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: label.size * 1.15
            color: root.contentColor
        }

        Heading {
            id: label

            width: Math.min(words.advanceWidth + 4, root.width - root.iconRoom - 36)
            height: root.height - root.depth - 8
            size: Theme.buttonSize
            minimumSize: 16
            color: root.contentColor
        }
    }
}
