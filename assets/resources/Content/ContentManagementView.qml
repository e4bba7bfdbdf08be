import QtQuick
import Quillby
import Quillby.Kit

Block {
    anchors.fill: parent
    color: Theme.paper

    ContentManagementView {
        contentContainer: pane.column
        buttonTemplate: Pressable {
            height: 48

            Card { anchors.fill: parent }
            BodyText { anchors.fill: parent; anchors.leftMargin: Theme.gap; horizontalAlignment: Qt.AlignLeft; minimumSize: 16 }
        }
    }

    ScrollPane { id: pane; anchors.fill: parent; spacing: 6 }
}
