import QtQuick
import Quillby

// A coloured face on a darker lip, onto which it sinks. Whatever is put inside rides on the face.
Pressable {
    id: root

    default property alias faceContent: top.data
    property color color: Theme.teal
    property real depth: 7
    // For views whose code colours, fades or disables these.
    readonly property alias face: face
    readonly property alias shadow: shadow
    readonly property alias shadowButton: shadowButton
    // What shows up well on the face: ink on one brighter than `brightest`, white on the others.
    property real brightest: 0.57
    readonly property bool light: 0.3 * face.color.r + 0.59 * face.color.g + 0.11 * face.color.b > brightest
    readonly property color contentColor: light ? Theme.ink : "white"

    radius: (height - depth) / 2
    squash: 0.97
    targetGraphic: face

    ShadowButton { id: shadowButton; shadow: shadow }

    Block {
        id: shadow

        y: root.depth
        width: root.width
        height: root.height - root.depth
        radius: root.radius
        color: Qt.tint(Qt.darker(face.color, root.light ? 1.25 : 1.6), "#18402060")
        opacity: face.color.a < 1 ? 0 : 1
    }

    Item {
        id: top

        y: root.pressed ? root.depth : shadow.shown ? 0 : root.depth / 2
        width: root.width
        height: root.height - root.depth

        Behavior on y { NumberAnimation { duration: Theme.quick } }

        Block {
            id: face

            anchors.fill: parent
            radius: root.radius
            color: root.color

            // Deepens the palette's mid-tones enough to carry white words at 4.5:1.
            SmoothRectangle {
                anchors.fill: parent
                visible: !root.light && face.color.a === 1
                radius: root.radius
                color: Qt.tint(face.color, "#3a001030")
            }
        }
    }
}
