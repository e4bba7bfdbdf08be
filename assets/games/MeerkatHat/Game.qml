pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../toybox"

// Try hats on the meerkat.
Toy {
    id: toy

    readonly property var hats: ["party", "crown", "cowboy", "pirate", "chef", "top", "sun", "wizard", "cap", "builder"]
    // Where the five hats on the left hang; the others mirror them.
    readonly property var pegs: [Qt.point(200, 110), Qt.point(40, 220), Qt.point(190, 320), Qt.point(40, 430), Qt.point(190, 530)]

    place: "garden"
    sun: false
    invitation: "Voice/toy-meerkat"

    Pressable {
        x: 335; y: 210
        width: meerkat.width; height: meerkat.height
        sound: "Sounds/squeak"
        onClicked: meerkat.animator.SetTrigger("Wave")

        Meerkat {
            id: meerkat

            height: 500

            LookAtInputBehaviour { animator: meerkat.animator; referenceTransform: meerkat.head; scale: 4 }
            Sparkles { id: stars; parent: meerkat.head; anchors.centerIn: parent }
        }
    }

    Repeater {
        model: toy.hats

        Item {
            id: peg

            required property int index
            required property string modelData
            readonly property point spot: toy.pegs[index % 5]

            x: index < 5 ? spot.x : 1024 - width - spot.x
            y: spot.y
            z: hat.z
            width: 144; height: 144

            Rectangle { anchors.fill: parent; radius: width / 2; color: "#e6fff8e8"; border { width: 5; color: "white" } }

            Treat {
                id: hat

                width: peg.width; height: peg.height
                target: meerkat.head
                reach: 240
                onGiven: { meerkat.hat = peg.modelData; meerkat.animator.SetTrigger("Happy"); fit.play(); stars.Play() }

                Hat { x: 4; y: 24; height: 136; kind: peg.modelData }
            }
        }
    }

    SoundCue { id: fit; sound: "Sounds/sparkle" }
}
