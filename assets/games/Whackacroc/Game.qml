pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../toybox"

// Bop the crocodiles as they surface. Every fifth bop fills the row of stars.
Toy {
    id: toy

    property int bops
    readonly property int starsLit: bops === 0 ? 0 : (bops - 1) % 5 + 1

    place: "meadow"
    tune: "pond"
    dressed: false
    sun: false
    invitation: "Voice/toy-crocodiles"

    Picture { x: 512 - width / 2; y: 330; width: Math.max(toy.width + 80, 1240); height: 440; preserveAspect: false; source: "art/pond.svg" }
    Prop { kind: "reeds"; x: 512 - toy.width / 2; y: 220; height: 210 }
    Prop { kind: "reeds"; x: 512 + toy.width / 2 - width; y: 240; height: 190; mirrored: true }
    Prop { kind: "lilyPad"; x: 30; y: 620; height: 44 }
    Prop { kind: "lilyPad"; x: 470; y: 560; height: 36 }
    Prop { kind: "lilyPad"; x: 880; y: 680; height: 48; mirrored: true }

    Repeater {
        // x, y, hat, patience
        model: [[70, 230, "", 0.4], [390, 200, "pirate", 2], [690, 230, "sun", 3.5], [210, 470, "party", 5], [560, 470, "", 1.4]]

        Lurker {
            required property var modelData

            x: modelData[0]; y: modelData[1]
            hat: modelData[2]
            patience: modelData[3]
            mirrored: x > 500
            onBopped: toy.bops += 1
        }
    }

    Panel {
        x: 312; y: Theme.margin; width: 400; height: 88; radius: 44

        Row {
            anchors.centerIn: parent
            spacing: 10

            Repeater {
                model: 5

                Star {
                    required property int index

                    size: 62
                    lit: index < toy.starsLit
                }
            }
        }

        Confetti { anchors.centerIn: parent; direction: 180; spread: 200; when: toy.starsLit === 5 }
        SoundCue { sound: "Sounds/cheer"; when: toy.starsLit === 5 }
    }
}
