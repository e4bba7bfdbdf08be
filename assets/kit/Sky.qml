pragma ComponentBehavior: Bound
import QtQuick
import Quillby

// The sky at a time of day, and the light that it casts on the props put inside it.
SceneObject {
    id: root

    // "day", "morning", "sunset" or "night".
    property string mood: "day"
    property bool clouds: true
    property bool sun: true
    // Where the sun or moon hangs, as a share of the width.
    property real sunAcross: 0.76
    // The size of one unit of scenery: 1 on a whole screen, less in a card.
    property real unit: Math.min(width, height) / 768
    readonly property color light: look.light

    readonly property var look: ({
        day: { top: "#6cc2ee", middle: "#aee0f7", low: "#eaf8f6", light: "#ffffff", cloud: "#ffffff", sunLift: 0.66 },
        morning: { top: "#9fc9f0", middle: "#fbdfe4", low: "#fff3cf", light: "#fff6ee", cloud: "#fff6f4", sunLift: 0.5 },
        sunset: { top: "#8f7fcb", middle: "#f7a6a0", low: "#ffd98c", light: "#ffd6bd", cloud: "#ffd3c4", sunLift: 0.41 },
        night: { top: "#1f2660", middle: "#3b4690", low: "#7b79bd", light: "#929fdc", cloud: "#6670b8", sunLift: 0.64 }
    })[mood]

    anchors.fill: parent
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: root.look.top }
            GradientStop { position: 0.34; color: root.look.middle }
            GradientStop { position: 0.62; color: root.look.low }
        }
    }

    Picture {
        width: root.width
        height: 420 * root.unit
        visible: root.mood === "night"
        crop: true
        source: visible ? Qt.resolvedUrl("art/stars.svg") : ""
    }

    Picture {
        x: root.width * root.sunAcross - width / 2
        y: root.height * (1 - root.look.sunLift) - height
        width: 250 * root.unit
        height: width
        visible: root.sun
        source: Qt.resolvedUrl(root.mood === "night" ? "scenery/props/moon.svg" : "scenery/props/sun.svg")
    }

    Repeater {
        model: root.clouds ? [
            { kind: "cloud", across: 0.22, down: 0.13, width: 190, opacity: 0.95 },
            { kind: "longCloud", across: 0.5, down: 0.27, width: 220, opacity: 0.6 },
            { kind: "longCloud", across: 0.95, down: 0.24, width: 280, opacity: 0.9 }
        ] : []

        Picture {
            required property var modelData

            x: root.width * (root.sunAcross < 0.5 ? 1 - modelData.across : modelData.across) - width / 2
            y: root.height * modelData.down
            width: modelData.width * root.unit
            color: Qt.alpha(root.look.cloud, modelData.opacity)
            source: Qt.resolvedUrl("scenery/props/" + modelData.kind + ".svg")
        }
    }
}
