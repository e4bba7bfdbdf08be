import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The party at the end of an activity.
SceneObject {
    anchors.fill: parent
    sortingOrder: 110

    ActivityCelebrationView {
        background: background
        particleRoot: effects
        abcBackground: alphabet
        mbmBackground: reading
        zelAlleyBackground: alley
        zelGardenBackground: garden
        skipButton: skip
        screenDuration: 5
        fanfareAudio: AudioConfig { audioClips: [Assets.url("Sounds/fanfare")] }
    }

    Rectangle { anchors.fill: parent; color: Theme.cream }
    CanvasGroup {
        id: background

        anchors.fill: parent
        blocksInput: true

        CelebrationPlace {
            id: alphabet

            place: "meadow"; mood: "day"

            Ladybird { y: 210; height: 170; initial: "Cheer"; hat: "party" }
            Ant { y: 100; height: 280; initial: "Cheer"; hat: "party" }
            Bee { y: 190; height: 190; initial: "Cheer"; hat: "crown"; mirrored: true }
            Snail { y: 190; height: 190; initial: "Cheer"; hat: "party"; mirrored: true }
        }
        CelebrationPlace {
            id: reading

            place: "savannah"; mood: "sunset"

            Rhino { y: 130; height: 250; initial: "Cheer"; hat: "party" }
            Giraffe { y: 0; height: 380; initial: "Cheer"; hat: "crown" }
            Meerkat { y: 120; height: 260; initial: "Cheer"; hat: "party"; mirrored: true }
        }
        CelebrationPlace {
            id: alley

            place: "alley"; mood: "night"

            Meerkat { y: 110; height: 270; initial: "Cheer"; hat: "top" }
            Crocodile { y: 60; height: 320; initial: "Cheer"; hat: "party" }
            Spider { y: 200; height: 180; initial: "Cheer"; hat: "party"; mirrored: true }
        }
        CelebrationPlace {
            id: garden

            place: "garden"; mood: "morning"

            Tortoise { y: 170; height: 210; initial: "Cheer"; hat: "party" }
            Bird { y: 150; height: 230; initial: "Cheer"; hat: "crown" }
            Snail { y: 180; height: 200; initial: "Cheer"; hat: "party"; mirrored: true }
        }
    }

    SceneObject {
        id: effects

        anchors.fill: parent

        Confetti { width: parent.width; y: -20; count: 30; rate: 26; speed: 80; gravity: 420; life: 4; playOnShow: true }
        StarCrown { anchors.horizontalCenter: parent.horizontalCenter; y: 84 }
        SoundCue { sound: "Sounds/applause"; volume: 0.5; playWhenShown: true }
        SoundCue { sound: "Voice/you-did-it"; spoken: true; playWhenShown: true; delay: 1.4 }
    }

    SkipButton { id: skip }
}
