import QtQuick
import Quillby
import Quillby.Kit

// An arrow beside the numbered circles of a map, kept at its own size however much they are enlarged.
IconButton {
    required property real zoom

    anchors.verticalCenter: parent.verticalCenter
    size: 64
    scale: 1 / zoom
    color: Theme.purple
}
