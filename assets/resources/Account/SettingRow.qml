import QtQuick
import Quillby
import Quillby.Kit

// A caption, with its controls at the right.
SceneObject {
    id: root

    default property alias controls: row.data
    property alias caption: caption.text

    implicitHeight: 76

    BodyText {
        id: caption

        x: 6
        width: row.x - 16
        height: root.height
        horizontalAlignment: Qt.AlignLeft
        minimumSize: 16
    }
    Row { id: row; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; spacing: 12 }
}
