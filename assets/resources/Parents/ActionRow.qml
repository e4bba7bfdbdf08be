import QtQuick
import Quillby
import Quillby.Kit

// A row that leads somewhere. Its mark tells a page of the app from one outside it.
Pressable {
    id: root

    property alias icon: caption.icon
    property alias title: caption.title
    property alias description: caption.description
    property alias tint: caption.tint
    property bool external: false
    readonly property alias descriptionLabel: caption.descriptionLabel

    implicitHeight: caption.height + 2 * Theme.gap
    squash: 0.985

    Block { anchors.fill: parent; radius: root.radius; color: root.hovered ? Qt.darker(Theme.mist, 1.04) : Theme.mist }
    RowCaption { id: caption; x: Theme.gap; y: Theme.gap; width: mark.x - x - 4 }
    Icon {
        id: mark

        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - Theme.gap
        name: root.external ? "external-link" : "right"
        size: 26
        color: Theme.outline
    }
}
