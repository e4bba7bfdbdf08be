pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../toybox"

// Feed the rhino. After every fourth mouthful it swells and floats like a balloon.
Toy {
    id: toy

    property int mouthfuls

    place: "savannah"
    tune: "savannah"
    invitation: "Voice/toy-rhino"

    Pressable {
        x: 450; y: 200
        width: rhino.width; height: rhino.height
        sound: "Sounds/boing"
        onClicked: rhino.animator.SetTrigger("Hop")

        Rhino {
            id: rhino

            height: 400
            mirrored: true
            clips: Clip {
                name: "Full"; layer: 3; length: 3.6; playing: toy.mouthfuls > 0 && toy.mouthfuls % 4 === 0; fade: 0.3
                Motion { bones: "body"; scale: [1, 1, 1.35, 1.35, 0.95, 1]; times: [0, 0.25, 0.4, 0.8, 0.88, 1] }
                Motion { bones: "root"; y: [0, 0, -130, -150, 0, 0]; times: [0, 0.3, 0.55, 0.78, 0.88, 1] }
                Motion { bones: ["legFront", "legBack", "armFront", "armBack"]; rotation: [0, 12, 0, -12, 0]; cycles: 6 }
                ClipEvent { time: 0.9; onReached: { rhino.animator.SetTrigger("Surprise"); rise.play() } }
                ClipEvent { time: 3.1; onReached: { rhino.animator.SetTrigger("Happy"); land.play(); confetti.Play() } }
            }

            LookAtInputBehaviour { animator: rhino.animator; referenceTransform: rhino.head; scale: 4 }
            Splash { id: crumbs; parent: rhino.mouth; colors: ["#ff8088", "#ffe873", "#ffab5c"]; size: 18; spread: 160 }
            Hearts { id: hearts; parent: rhino.head }
            Confetti { id: confetti; parent: rhino.back }
        }
    }

    Picture { x: 20; y: 648; width: 560; source: "art/table.svg" }

    Repeater {
        model: ["../toybox/art/apple.svg", "art/banana.svg", "art/melon.svg", "art/carrot.svg"]

        Treat {
            id: food

            required property int index
            required property string modelData

            x: 48 + index * 128; y: 552
            target: rhino.mouth
            reach: 260
            onOffered: rhino.animator.Play("Open")
            onWithdrawn: rhino.animator.Play("Idle")
            onGiven: { toy.mouthfuls += 1; rhino.animator.Play("Eat"); munch.play(); crumbs.Play(); hearts.Play() }

            Picture { anchors.fill: parent; source: food.modelData }
        }
    }

    SoundCue { id: munch; sound: "Sounds/munch" }
    SoundCue { id: rise; sound: "Sounds/slide-up" }
    SoundCue { id: land; sound: "Sounds/bounce" }
}
