import QtQuick
import Quillby

// A column that scrolls when it is too tall. The scene objects put inside, by a template or by code under `column`, are
// stacked and given its width.
ScrollView {
    id: root

    default property alias items: column.items
    property alias spacing: column.spacing
    property alias padding: column.padding
    readonly property alias column: column

    implicitHeight: column.height
    content: column

    LayoutGroup {
        id: column

        width: root.width
        flow: LayoutGroup.Vertical
        stretch: true
        spacing: Theme.gap
        padding: Theme.gap
    }

    SmoothRectangle {
        readonly property real room: root.height - 2 * Theme.margin

        x: root.width - 13
        y: Theme.margin - room * column.y / Math.max(1, column.height)
        width: 7
        height: room * root.height / Math.max(1, column.height)
        visible: column.height > root.height + 1
        radius: width / 2
        color: Qt.alpha(Theme.outline, 0.7)
    }
}
