pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../toybox"

// Stroke the snail, feed it, paint its shell, or boop its eyes to make it hide.
Toy {
    place: "garden"
    mood: "morning"
    tune: "garden"
    sun: false
    invitation: "Voice/toy-snail"

    Snail {
        id: snail

        x: 230; y: 190; height: 410
        clips: [
            Clip {
                name: "Purr"; length: 0.8; loop: true; playing: coat.pressed
                Motion { bones: "eyes"; frames: "happy" }
                Motion { bones: "mouth"; frames: "open" }
                Motion { bones: "head"; rotation: [-3, -8, -3] }
                Motion { bones: "feelers"; rotation: [0, 7, 0, -7, 0] }
                Motion { bones: "body"; scaleY: [1, 0.95, 1]; rotation: [0, 2, 0, -2, 0] }
                ClipEvent { time: 0; onReached: { purr.play(); hearts.Play() } }
            },
            Clip {
                name: "Peep"; layer: 3; length: 1.5; exitTime: 1
                onEntered: snail.animator.Play("Hide")
                ClipEvent { time: 1.2; onReached: { snail.animator.Play("Happy"); pop.play() } }
            }
        ]

        LookAtInputBehaviour { animator: snail.animator; referenceTransform: snail.head; scale: 4 }
        Hearts { id: hearts; parent: snail.back; count: 3; speed: 420 }
        Splash { id: splash; parent: snail.back; size: 30 }
        SceneObject { id: shell; x: 206; y: 210 }

        Button { id: coat; objectName: "Coat"; y: 90; width: snail.width; height: snail.height - y }

        Pressable {
            objectName: "Eyes"
            x: 320; y: 30; width: 190; height: 120
            sound: "Sounds/slide-down"
            onClicked: snail.animator.Play("Peep")
        }
    }

    Treat {
        x: 822; y: 626
        target: snail.mouth
        reach: 150
        onOffered: snail.animator.Play("Open")
        onWithdrawn: snail.animator.Play("Idle")
        onGiven: { snail.animator.Play("Eat"); munch.play() }

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.cream }
        Picture { anchors { fill: parent; margins: 12 } source: "art/leaf.svg" }
    }

    Repeater {
        model: [["pink", "#fb8fc2"], ["blue", "#6cc0f2"], ["orange", "#ffa055"], ["purple", "#b392ec"], ["green", "#8fd966"]]

        Treat {
            id: paint

            required property int index
            required property var modelData

            x: 82 + index * 140; y: 626
            target: shell
            reach: 260
            onGiven: {
                snail.skin = modelData[0]
                splash.colors = [modelData[1]]
                splash.Play()
                splat.play()
                snail.animator.SetTrigger("Hop")
            }

            Rectangle { anchors.fill: parent; radius: width / 2; color: "white" }
            Picture { anchors { fill: parent; margins: 8 } source: "art/paint.svg"; color: paint.modelData[1] }
        }
    }

    SoundCue { id: purr; sound: "Sounds/chirp" }
    SoundCue { id: pop; sound: "Sounds/pop" }
    SoundCue { id: munch; sound: "Sounds/munch" }
    SoundCue { id: splat; sound: "Sounds/splash" }
}
