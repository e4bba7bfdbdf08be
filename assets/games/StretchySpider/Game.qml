pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../toybox"

// Pull the spider about on its thread and let it bounce through the stars.
Toy {
    id: toy

    readonly property point hook: Qt.point(512, -10)
    readonly property point middle: Qt.point(512 + handle.pull.x, 350 + handle.pull.y)
    readonly property real lean: Math.atan2(hook.x - middle.x, middle.y - hook.y) * 180 / Math.PI

    place: "pond"
    mood: "night"
    tune: "pond"
    invitation: "Voice/toy-spider"

    Picture { x: 512 + toy.width / 2 - width; width: 300; height: 300; source: "art/web.svg"; localScale.x: -1 }
    Twinkle { x: 60; y: 470; width: 900; height: 220; size: 26; rate: 3; life: 2; colors: ["#fff59a"] }

    Repeater {
        model: [Qt.point(230, 130), Qt.point(704, 130), Qt.point(90, 400), Qt.point(850, 390), Qt.point(260, 580),
                Qt.point(467, 560), Qt.point(680, 580)]

        Prize {
            required property point modelData

            x: modelData.x; y: modelData.y
            seeker: toy.middle
            radius: 125
            sound: "Sounds/star"

            Star { size: 90; lit: true }
        }
    }

    Rectangle {
        x: toy.hook.x - width / 2
        y: toy.hook.y
        width: 5
        height: Math.hypot(toy.middle.x - toy.hook.x, toy.middle.y - toy.hook.y)
        transformOrigin: Item.Top
        rotation: toy.lean
        antialiasing: true
        color: "#e6ffffff"
    }

    Spider {
        id: spider

        objectName: "Grip"
        x: toy.middle.x - width / 2
        y: toy.middle.y - height / 2
        height: 250
        rotation: toy.lean * 0.6
        shadow: false
        initial: "Dangle"
        clips: Clip {
            name: "Whee"; layer: 1; length: 1.1
            Motion { bones: "eyes"; frames: "happy" }
            Motion { bones: "mouth"; frames: "wide" }
            Motion { bones: "armFront"; rotation: [0, 40, 20, 40, 0] }
            Motion { bones: "armBack"; rotation: [0, -40, -20, -40, 0] }
        }

        ToyHandle {
            id: handle

            limits: Qt.rect(-440, -250, 880, 590)
            damping: 0.08
            twang: Qt.point(500, 2300)
            onGrabbed: { spider.animator.SetTrigger("Surprise"); stretch.play() }
            onReleased: { spider.animator.SetTrigger("Whee"); boing.play() }
        }
    }

    SoundCue { id: stretch; sound: "Sounds/stretch" }
    SoundCue { id: boing; sound: "Sounds/boing" }
}
