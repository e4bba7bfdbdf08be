import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The short cheer between two items of a lesson playlist, over the game that has just been won.
SceneObject {
    anchors.fill: parent
    sortingOrder: 110

    GameCompleteView {
        background: background
        gameCompleteAnimator: cheer
        skipButton: skip
        fanfareAudio: AudioConfig { audioClips: [Assets.url("Sounds/cheer")] }
    }

    CanvasGroup {
        id: background

        anchors.fill: parent
        blocksInput: true

        Rectangle { anchors.fill: parent; color: "#b83b2f5c" }
        Rectangle { anchors.centerIn: parent; width: 600; height: 600; radius: 300; color: "#30ffffff" }
        Rectangle { anchors.centerIn: parent; width: 500; height: 500; radius: 250; color: Theme.cream }
    }

    SceneObject {
        id: cheer

        anchors.centerIn: parent
        width: 500; height: 500

        Ladybird { anchors.horizontalCenter: parent.horizontalCenter; y: 210; height: 230; initial: "Cheer" }
        StarCrown { anchors.horizontalCenter: parent.horizontalCenter; y: -30 }
        Confetti { anchors.centerIn: parent; playOnShow: true }
        SoundCue { sound: "Voice/keep-going"; spoken: true; playWhenShown: true; delay: 1.2 }
        ClipAnimator { PopInClip { autoplay: true } }
    }

    SkipButton { id: skip }
}
