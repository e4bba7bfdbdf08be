import QtQuick
import Quillby

// Marks its parent while that has the keyboard.
SmoothRectangle {
    anchors.fill: parent
    anchors.margins: -7
    visible: parent.activeFocus
    radius: Theme.smallRadius + 7
    color: "transparent"
    border.width: 4
    border.color: Theme.link
}
