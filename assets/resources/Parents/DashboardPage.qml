import QtQuick
import Quillby
import Quillby.Kit

// The page of one tab: a centred column of sections under the header, which scrolls when it is too tall.
DashboardFrame {
    id: root

    default property alias items: pane.items
    property real sheetWidth: 1100

    ScrollPane {
        id: pane

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.headerHeight
        width: Math.min(root.sheetWidth + 2 * padding, root.width)
        height: root.height - y
        padding: Theme.margin
        spacing: 20
    }
}
