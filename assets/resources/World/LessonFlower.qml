import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// A lesson: a bud while it is locked, a flower once it is open, and a bigger one with a halo while it is selected.
Pressable {
    id: flower

    width: 140
    height: 140
    radius: 70
    sound: "Sounds/pop"

    LessonButtonElement {
        id: element

        button: flower
        animator: motion
        text: label
        topText: upper
        bottomText: lower
        splitTextBackground: divider
        icon: picture
        pinkFlower: pink
        whiteFlower: white
        onRefused: { motion.SetTrigger("Shake"); refusal.play(); advice.play() }
    }

    SoundCue { id: refusal; sound: "Sounds/locked" }
    SoundCue { id: advice; sound: "Voice/locked"; spoken: true; delay: 0.3 }

    Picture { x: 15; y: 76; source: "art/stem.svg" }

    Item {
        id: head

        anchors.fill: parent
        scale: element.selected ? 1.1 : element.unlocked ? 0.94 : 0.78

        Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }

        Disc {
            anchors.centerIn: parent
            width: 154
            color: "#ffe680"
            opacity: element.selected ? 0.85 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
        }

        Item {
            id: petals

            anchors.fill: parent

            Picture { id: white; source: "art/flower.svg"; color: element.unlocked ? "white" : "#d3e3dc" }
            Picture { id: pink; source: "art/flower.svg"; color: element.unlocked ? "#ff9ecb" : "#dcb4ca" }
        }

        Disc { anchors.centerIn: parent; width: 90; color: element.unlocked ? "#f2b52f" : "#b9c4b4" }
        Disc { anchors.centerIn: parent; width: 82; color: element.unlocked ? "#ffe27a" : "#eef0e4" }

        ReadingText { id: label; x: 32; y: 24; width: 76; height: 86; size: 60; minimumSize: 16; wrap: false }
        ReadingText { id: upper; x: 38; y: 28; width: 64; height: 42; size: 31; minimumSize: 14; wrap: false }
        Block { id: divider; anchors.centerIn: parent; width: 64; height: 3; radius: 1; color: "#f2b52f" }
        ReadingText { id: lower; x: 38; y: 65; width: 64; height: 42; size: 31; minimumSize: 14; wrap: false }
        Picture { id: picture; anchors.centerIn: parent; width: 62; height: 62 }

        Badge { x: 88; y: 88; visible: !element.unlocked; icon: "lock"; fill: Theme.grey }
    }

    ClipAnimator {
        id: motion

        Clip {
            name: "Sway"; when: "lessonUnlocked"; layer: 1; length: 4; loop: true; scatter: true; frameRate: 15
            Motion { target: head; x: [0, 3, 0, -3, 0] }
        }
        Clip {
            name: "Turn"; when: "lessonActive"; layer: 2; length: 2.4; loop: true; frameRate: 15
            Motion { target: petals; rotation: [0, 9, 0, -9, 0] }
        }
        ShakeClip { target: head }
    }
}
