import QtQuick
import Quillby
import Quillby.Kit

// The overlays' spinner on its white disc. Code turns `circle`.
Panel {
    id: root

    property real size: 132
    readonly property alias circle: circle

    width: size
    height: size
    radius: size / 2

    Picture { id: circle; anchors.centerIn: parent; width: root.size * 0.72; height: width; source: "spinner.svg" }
}
