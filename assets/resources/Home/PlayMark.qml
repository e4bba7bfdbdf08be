import QtQuick
import Quillby
import Quillby.Kit

// Looks like a round button, on a board that takes the touch itself.
Block {
    property alias icon: glyph.name

    width: 136
    height: 144
    radius: 68
    color: "#d99a1c"

    SoftShadow { radius: 68; depth: 10 }
    Block {
        width: 136
        height: 136
        radius: 68
        color: Theme.yellow
        borderWidth: 7
        borderColor: "white"

        Icon { id: glyph; anchors.centerIn: parent; name: "play"; size: 88; color: Theme.ink }
    }
}
