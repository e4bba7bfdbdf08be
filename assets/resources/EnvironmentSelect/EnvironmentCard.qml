import QtQuick
import Quillby
import Quillby.Kit

// One of the two choices: a drawing with its name on a coloured band.
RaisedButton {
    id: root

    property alias picture: picture.source
    property alias text: label.text

    width: 330
    height: 340
    radius: 44
    depth: 10

    Block {
        x: 10
        y: 10
        width: root.width - 20
        height: 244
        radius: root.radius - 10
        color: "#e3f4fc"

        Picture { id: picture; anchors.fill: parent; anchors.margins: 10 }
    }
    Heading { id: label; x: 16; y: 254; width: root.width - 32; height: 72; size: 42; minimumSize: 24; color: "white" }
}
