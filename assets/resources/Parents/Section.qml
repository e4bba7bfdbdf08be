import QtQuick
import Quillby
import Quillby.Kit

// A sheet as tall as what is stacked on it, under an optional title.
Panel {
    id: root

    default property alias items: column.items
    property alias title: title.text
    property alias spacing: column.spacing
    property alias padding: column.padding
    readonly property alias column: column
    readonly property alias titleLabel: title

    implicitHeight: column.height
    radius: Theme.radius - 6

    LayoutGroup {
        id: column

        width: root.width
        flow: LayoutGroup.Vertical
        stretch: true
        spacing: 12
        padding: Theme.margin

        Heading { id: title; visible: text !== ""; size: 30; horizontalAlignment: Qt.AlignLeft }
    }
}
