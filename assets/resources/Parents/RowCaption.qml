import QtQuick
import Quillby
import Quillby.Kit

// An icon on a tinted tile, beside a title and a line about it.
Item {
    id: root

    property alias icon: glyph.name
    property alias title: title.text
    property alias description: description.text
    property color tint: Theme.teal
    readonly property alias descriptionLabel: description

    height: Math.max(tile.height, words.height)

    Block {
        id: tile

        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: 16
        color: Qt.alpha(root.tint, 0.18)

        Icon { id: glyph; anchors.centerIn: parent; size: 34; color: Qt.darker(root.tint, 1.15) }
    }
    Column {
        id: words

        anchors.verticalCenter: parent.verticalCenter
        x: tile.width + Theme.gap
        width: root.width - x

        Heading { id: title; width: words.width; size: 25; horizontalAlignment: Qt.AlignLeft }
        Note { id: description; width: words.width; visible: text !== "" }
    }
}
