import QtQuick
import Quillby

// A piece of scenery, standing on its bottom centre. Give it a height and its width follows. Directly inside a Backdrop
// or a Sky it takes the light of the mood.
Picture {
    // A drawing in scenery/props.
    property string kind: "bush"
    // A share of the parent's width, and a distance to the right of that.
    property real across: 0.5
    property real offset: 0
    // Up from the parent's bottom edge.
    property real lift: Theme.groundLine - 10
    property bool mirrored
    readonly property Sky sky: parent as Sky

    x: Math.round((parent ? parent.width : 0) * across + offset - width / 2)
    y: Math.round((parent ? parent.height : 0) - lift - height)
    localScale: Qt.vector3d(mirrored ? -1 : 1, 1, 1)
    color: sky ? sky.light : "white"
    source: Qt.resolvedUrl("scenery/props/" + kind + ".svg")
}
