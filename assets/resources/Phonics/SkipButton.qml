import QtQuick
import Quillby.Kit

// Moves on from a closing screen before its time is up.
IconButton {
    objectName: "SkipButton"
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.margin
    size: 104
    icon: "next"
    color: Theme.green
}
