import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// The eggs in the nest are muddled. Each that is knocked out in its turn cracks on the perch, and a chick sits on its
// letter. When the word is whole, the chicks fly home.
GameScene {
    id: scene

    place: "meadow"
    mood: "morning"
    backdrop.sun: false
    tune: "garden"

    KnockoutBirdEggsActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: hen }

    FillLoop {
        id: loop

        property var wordsArray
        property var wordsAudioArray
        property var chicks
        property Bird chick

        game: game
        answers: eggs.children
        gaps: perch.children
        texts: wordsArray
        clips: wordsAudioArray
        parts: Array.from(correctWord)
        afterDeal: [
            GetProperty { target: loop.word; name: "chick"; storeResult: "chicks" },
            MoveTo { target: loop.chicks; seconds: 0 },
            Trigger { target: loop.chicks; name: "Idle" },
            SetProperty { target: loop.chicks; name: "visible"; value: true }
        ]
        reward: [
            Trigger { target: hen; name: "Hop" },
            Wait { seconds: 0.3 },
            PlaySound { sound: "Sounds/crack" }
        ]
        payoff: [
            Trigger { target: hen; name: "Happy" },
            Trigger { target: loop.chicks; name: "Fly" },
            ForEach {
                array: loop.chicks; storeElement: "chick"
                PlaySound { sound: "Sounds/chirp" }
                MoveTo { target: loop.chick; destination: door; arc: 70; seconds: 0.55 }
                SetProperty { target: loop.chick; name: "visible"; value: false }
                Trigger { target: birdhouse; name: "Squash" }
            },
            CallMethod { target: hearts; method: "Play" },
            Wait { seconds: 0.6 }
        ]
    }

    component Egg: Answer {
        x: 150 * place; width: 150; height: 190
        tile.width: 104; tile.height: 100
        tileOffset: 8
        letterSize: 76
    }

    component Roost: Gap {
        id: roost

        readonly property alias chick: chick

        Bird {
            id: chick

            x: 14; y: -92; height: 98
            skin: "yellow"; mirrored: true; shadow: false
            scale: roost.filled && roost.shown ? 1 : 0
            transformOrigin: Item.Bottom

            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        }
        Splash { anchors.centerIn: parent; colors: ["#ffffff", "#c9ebfb", "#ffd9e4"]; when: roost.filled }
    }

    Stage {
        Picture { x: 250; y: 352; width: 760; height: 250; preserveAspect: false; source: "perch.svg" }
        Picture {
            id: birdhouse

            x: 30; y: 200; width: 200; source: "birdhouse.svg"

            Item { id: door; x: 100; y: 122; Hearts { id: hearts } }
            ClipAnimator { SquashClip {} }
        }
        Bird { id: hen; x: 8; y: 452; height: 180; skin: "red"; talking: scene.speaking }

        Row {
            id: perch

            x: 630 - width / 2; y: 232
            spacing: 8

            Roost {}
            Roost {}
            Roost {}
            Roost {}
            Roost {}
            Roost {}
        }

        Picture { x: 560 - width / 2; y: 610; width: eggs.width + 110; height: 120; preserveAspect: false; source: "nest-back.svg" }
        Item {
            id: eggs

            x: 560 - width / 2; y: 520; width: 150 * (loop.dealt?.length ?? 3)

            Egg { art: Qt.resolvedUrl("egg-blue.svg") }
            Egg { art: Qt.resolvedUrl("egg-pink.svg") }
            Egg { art: Qt.resolvedUrl("egg-green.svg") }
            Egg { art: Qt.resolvedUrl("egg-blue.svg") }
            Egg { art: Qt.resolvedUrl("egg-pink.svg") }
            Egg { art: Qt.resolvedUrl("egg-green.svg") }
        }
        Picture { x: 560 - width / 2; y: 654; width: eggs.width + 110; height: 104; preserveAspect: false; source: "nest-front.svg" }
    }
}
