import QtQuick
import Quillby

// One vector drawing, sharp at every size.
LayoutGroup {
    id: root

    readonly property url drawing: Assets.url("Images/snail_slow")

    anchors.fill: parent
    spacing: 24

    Picture { source: root.drawing; height: 48 }
    Picture { source: root.drawing; height: 128 }
    Picture { source: root.drawing; height: 420 }
}
