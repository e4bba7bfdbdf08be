import QtQuick
import Quillby

// A letter, word or picture on a light tile. It takes no input: put it inside whatever is dragged, or use TileButton.
SceneObject {
    id: root

    property alias text: label.text
    property alias picture: picture.source
    property color color: Theme.cream
    property color edge: Theme.sand
    property real radius: 24
    // Rings the tile in green and makes it hop; makes it shake its head.
    property bool correct
    property bool wrong
    readonly property alias label: label
    readonly property alias image: picture
    readonly property alias face: face

    implicitWidth: Math.max(Theme.answerSize + 8, letters.advanceWidth + 56)
    implicitHeight: Theme.answerSize + 16

    TextMetrics { id: letters; font: label.font; text: label.text }

    Item {
        id: body

        width: root.width
        height: root.height

        SoftShadow { radius: root.radius; depth: 6 }
        SmoothRectangle { anchors.fill: parent; radius: root.radius; color: root.correct ? Qt.darker(Theme.green, 1.25) : root.edge }

        Block {
            id: face

            width: parent.width
            height: parent.height - 8
            radius: root.radius
            color: root.color
            borderWidth: root.correct ? 6 : 3
            borderColor: root.correct ? Theme.green : Qt.tint(root.edge, "#60ffffff")

            Picture { id: picture; anchors.fill: parent; anchors.margins: 12 }

            // The font's line is far taller than its letters, so the label overhangs and only the width limits it.
            ReadingText {
                id: label

                x: 10
                y: (face.height - height) / 2 - size * 0.08
                width: face.width - 20
                height: size * 2
                size: Math.min(Theme.letterSize * 1.5, face.height * 0.68)
                wrap: false
                minimumSize: 24
            }
        }
    }

    SequentialAnimation {
        running: root.correct
        alwaysRunToEnd: true

        NumberAnimation { target: body; property: "y"; to: -22; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: body; property: "y"; to: 0; duration: 380; easing.type: Easing.OutBounce }
    }

    SequentialAnimation {
        running: root.wrong
        alwaysRunToEnd: true

        NumberAnimation { target: body; property: "rotation"; to: -7; duration: 80 }
        NumberAnimation { target: body; property: "rotation"; to: 6; duration: 120 }
        NumberAnimation { target: body; property: "rotation"; to: 0; duration: 420; easing.type: Easing.OutElastic }
    }
}
