import QtQuick
import Quillby

// A round button with an icon. However small it is drawn, it can be touched across a child's touch size.
RaisedButton {
    id: root

    property alias icon: glyph.name
    property real size: Theme.touchSize
    readonly property alias glyph: glyph

    implicitWidth: size
    implicitHeight: size + depth
    depth: size / 14
    brightest: 0.7
    squash: 0.92
    hitMargin: Math.max(4, (Theme.touchSize - size) / 2)

    SmoothRectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: root.size / 20
        border.color: "white"
    }

    Icon { id: glyph; anchors.centerIn: parent; size: root.size * 0.56; color: root.contentColor }
}
