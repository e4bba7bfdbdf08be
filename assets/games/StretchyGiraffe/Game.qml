pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../toybox"

// Pull the giraffe's head up to the apples and let it spring back.
Toy {
    id: toy

    // How far the neck goes at a "Stretch" of 1.
    readonly property real span: giraffe.height * 400 / 640
    readonly property point mouth: Qt.point(giraffe.x + giraffe.mouth.x, giraffe.y + giraffe.mouth.y)

    place: "savannah"
    tune: "savannah"
    sun: false
    invitation: "Voice/toy-giraffe"

    Prop { kind: "branch"; x: 500; y: 30; width: 290; mirrored: true }
    Prop { kind: "branch"; x: 500; y: 190; width: 290; mirrored: true }
    Prop { kind: "baobab"; x: 500; y: -150; height: 850 }

    Bird {
        id: bird

        x: 600; y: 128; height: 110
        skin: "red"; mirrored: true; shadow: false

        LookAtObjectBehaviour { animator: bird.animator; referenceTransform: bird.head; targetTransform: giraffe.head; scale: 0.005 }
    }

    Repeater {
        model: [80, 240]

        Prize {
            required property int modelData

            x: 484; y: modelData
            seeker: toy.mouth
            radius: 66
            sound: "Sounds/munch"
            onTaken: { giraffe.animator.SetTrigger("Eat"); bird.animator.SetTrigger("Happy") }

            Picture { anchors.fill: parent; source: "../toybox/art/apple.svg" }
        }
    }

    Giraffe {
        id: giraffe

        x: 290; y: 304; height: 420

        TimedSequenceBehaviour { animator: giraffe.animator; SequenceTrigger { trigger: "Wave"; timeMin: 9; timeMax: 14 } }
    }

    SceneObject {
        objectName: "Grip"
        x: giraffe.x - 20
        y: giraffe.y - 20 + Math.min(handle.pull.y, 0)
        width: giraffe.width + 40
        height: 744 - y

        ToyHandle {
            id: handle

            limits: Qt.rect(-1, -toy.span * 1.2, 2, toy.span * 1.44)
            damping: 0.22
            twang: Qt.point(0, -3200)
            onPullChanged: giraffe.animator.SetFloat("Stretch", -pull.y / toy.span)
            onGrabbed: { giraffe.animator.SetTrigger("Open"); stretch.play() }
            onReleased: { giraffe.animator.SetTrigger("Idle"); boing.play() }
        }
    }

    SoundCue { id: stretch; sound: "Sounds/slide-up" }
    SoundCue { id: boing; sound: "Sounds/boing" }
}
