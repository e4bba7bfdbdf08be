import QtQuick
import Quillby

// The empty place where a tile belongs.
Block {
    id: root

    property bool highlighted

    implicitWidth: Theme.answerSize + 8
    implicitHeight: Theme.answerSize + 16
    radius: 24
    color: highlighted ? "#99ffffff" : "#332b2140"

    SmoothRectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 4
        border.color: root.highlighted ? Theme.yellow : "white"
    }
}
