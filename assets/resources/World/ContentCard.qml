import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// One item on the map. What is put inside is the carrier, which stands on the bottom edge under the card.
Pressable {
    id: root

    default property alias carrier: carrier.data
    readonly property alias unlocked: element.unlocked
    property alias vehicleImage: element.vehicleImage
    property color rimColor

    width: 205
    height: 215
    pivot: Qt.vector2d(0.5, 0)

    ContentButtonElement {
        id: element

        button: root
        animator: motion
        antTransform: figure
        waterDropContainer: face
        contentCard: card
        icon: picture
        complete: tick
        onRefused: { motion.SetTrigger("Shake"); refusal.play(); advice.play() }
    }

    SceneObject {
        id: figure

        anchoredPosition: Qt.vector2d(0, 0)
        sizeDelta: Qt.vector2d(root.width, root.height)

        SoundCue { id: refusal; sound: "Sounds/locked" }
        SoundCue { id: advice; sound: "Voice/locked"; spoken: true; delay: 0.3 }

        Item { id: carrier; anchors.fill: parent }

        SceneObject {
            id: card

            x: (root.width - width) / 2
            width: 132
            height: 132

            Rectangle {
                anchors.fill: parent
                radius: 28
                color: element.unlocked ? Theme.paper : "#e9e8ee"
                border.width: 7
                border.color: element.unlocked ? root.rimColor : "#a9a5b8"

                SoftShadow { radius: 28; depth: 6 }
            }

            SceneObject {
                id: face

                anchors.fill: parent

                Picture { id: picture; anchors.centerIn: parent; width: 112; height: 112; opacity: element.unlocked ? 1 : 0.5 }
                Badge { x: 92; y: 90; visible: !element.unlocked; icon: "lock"; fill: Theme.grey }
            }

            Badge { id: tick; x: 96; y: -10; visible: false; icon: "check"; fill: "#3f9d4f" }
        }

        ClipAnimator {
            id: motion

            initial: "Arrive"

            Clip {
                name: "Arrive"; length: 0.6; fade: 0
                Motion { x: [-70, 6, 0]; opacity: [0, 1, 1]; times: [0, 0.6, 1] }
                ClipEvent { time: 0; target: element; method: "AnimEventRefreshContentCard" }
                ClipEvent { time: 0.45; target: element; method: "AnimEventUnlockContentCard" }
            }
            Clip {
                name: "contentChange"; length: 0.16; fade: 0.05; next: "Arrive"
                Motion { x: [0, 40]; opacity: [1, 0] }
            }
            Clip {
                name: "Ready"; when: "contentUnlocked"; layer: 1; length: 2.6; loop: true; scatter: true; frameRate: 15
                Motion { target: card; y: [0, -5, 0] }
            }
            ShakeClip { layer: 2 }
        }
    }
}
