import QtQuick
import Quillby

// The calm ground of the grown-ups' screens.
SceneObject {
    anchors.fill: parent
    blocksInput: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#d3ecf3" }
            GradientStop { position: 0.8; color: "#fdf6e4" }
        }
    }

    Prop { kind: "cloud"; across: 0.07; lift: parent.height * 0.6; height: 84; opacity: 0.8 }
    Prop { kind: "longCloud"; across: 0.93; lift: parent.height * 0.72; height: 72; opacity: 0.8 }

    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 260
        crop: true
        source: Qt.resolvedUrl("art/hills.svg")
    }
}
