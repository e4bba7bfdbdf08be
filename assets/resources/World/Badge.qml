import QtQuick
import Quillby.Kit

// The tick or padlock on the corner of a card or flower.
Disc {
    property alias icon: glyph.name
    property alias fill: inside.color

    width: 48

    Disc { id: inside; anchors.centerIn: parent; width: 40 }
    Icon { id: glyph; anchors.centerIn: parent; size: 28 }
}
