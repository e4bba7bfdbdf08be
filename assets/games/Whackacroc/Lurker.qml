import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// A crocodile that comes up out of the water now and then, and can be bopped while it is up.
SceneObject {
    id: lurker

    property alias hat: crocodile.hat
    property alias mirrored: crocodile.mirrored
    // The least wait for its first appearance.
    property real patience: 3
    property bool up

    signal bopped

    width: 270
    height: 230

    Picture { x: lurker.mirrored ? 46 : -16; y: lurker.height - 30; width: 240; source: "art/ripple.svg" }

    Item {
        y: -40
        width: lurker.width
        height: lurker.height + 40
        clip: true

        Crocodile { id: crocodile; x: lurker.mirrored ? 10 : -66; y: 330; height: 300; shadow: false; visible: false }
    }

    Button { id: head; objectName: "Crocodile"; anchors.fill: parent; visible: lurker.up }
    Splash { id: splash; x: lurker.mirrored ? 126 : 64; y: lurker.height - 10; width: 80; speed: 520 }
    Sparkles { id: stars; x: lurker.width / 2; y: 70 }
    SoundCue { id: surfacing; sound: "Sounds/bubble" }
    SoundCue { id: bonk; sound: "Sounds/bonk" }
    SoundCue { id: sinking; sound: "Sounds/splash" }

    ClipAnimator {
        id: motion

        // On the press, not the release, because that is when a bop lands.
        Clip { layer: 1; loop: true; playing: head.pressed && lurker.up; onEntered: motion.Play("Bop") }

        Clip {
            name: "Up"; length: 2.8; from: [""]; fade: 0
            onEntered: { surfacing.play(); splash.Play(); crocodile.animator.SetTrigger("Snap") }
            Motion { target: crocodile; y: [0, -280, -264, -264, 0]; times: [0, 0.1, 0.16, 0.88, 1] }
            Track { property: "up"; values: [true] }
            Track { target: crocodile; property: "visible"; values: [true] }
        }

        Clip {
            name: "Bop"; length: 1; fade: 0.06
            onEntered: { bonk.play(); stars.Play(); crocodile.animator.SetTrigger("Surprise"); lurker.bopped() }
            Motion { target: crocodile; y: [-220, -270, -264, 0]; times: [0, 0.25, 0.65, 1] }
            Motion { target: crocodile; scaleY: [0.8, 1.06, 0.96, 1, 1] }
            Track { target: crocodile; property: "visible"; values: [true] }
            ClipEvent { time: 0.85; onReached: { sinking.play(); splash.Play() } }
        }
    }

    TimedSequenceBehaviour {
        animator: motion
        restsWhenIdle: false

        SequenceTrigger { trigger: "Up"; timeMin: lurker.patience; timeMax: lurker.patience + 2 }
        SequenceTrigger { trigger: "Up"; timeMin: 4; timeMax: 8 }
    }
}
