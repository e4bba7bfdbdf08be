pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// A juice bar at sunset. The giraffe gulps down the glass that was ordered, and it is very cold.
GameScene {
    id: scene

    place: "beach"
    mood: "sunset"
    backdrop.sunAcross: 0.6
    tune: "calm"

    WordSelectGiraffeBarActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: giraffe }

    PickLoop {
        id: loop

        game: game
        answers: glasses.children
        payoff: [
            PlaySound { sound: "Sounds/slide-up" },
            MoveTo { target: loop.picked; destination: giraffe.mouth; by: Qt.point(70, 112); seconds: 0.5 },
            Trigger { target: giraffe; name: "Eat" },
            Trigger { target: loop.picked; name: "Tip" },
            Repeat { times: 2; PlaySound { sound: "Sounds/gulp" } Wait { seconds: 0.45 } },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            PlaySound { sound: "Sounds/sparkle" },
            CallMethod { target: frost; method: "Play" },
            Trigger { target: giraffe; name: "Surprise"; wait: true }
        ]
        afterRound: [
            CallMethod { target: activity; method: "StoreCorrectWordToList" },
            CallMethod { target: activity; method: "SetWordQuestions" }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its
    // glass, so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(glasses.children, glass => glass.fittingSize))

    component Glass: Answer {
        id: glass

        // Wider than its glass, so that the tile of a word as long as "there" keeps its letters at full size.
        width: 186; height: 244
        tileOffset: 30
        letterSize: scene.letterSize
        measuresFit: true
        lively: false
        clips: Clip { name: "Tip"; length: 1.2; Motion { target: glass.body; rotation: [0, -14, -8, -16, -12] } }
    }

    Stage {
        Picture { x: 256; y: 104; width: 760; source: "stall.svg" }

        Row {
            id: glasses

            x: 640 - width / 2; y: 306
            spacing: 0

            Glass { art: Qt.resolvedUrl("juice-berry.svg") }
            Glass { art: Qt.resolvedUrl("juice-mango.svg") }
            Glass { art: Qt.resolvedUrl("juice-lime.svg") }
            Glass { art: Qt.resolvedUrl("juice-grape.svg") }
        }

        Giraffe {
            id: giraffe

            x: -10; y: 230; height: 510
            hat: "sun"
            talking: scene.speaking

            Sparkles { id: frost; parent: giraffe.head; anchors.centerIn: parent; colors: ["#ffffff", "#c9efff", "#8fd8ff"] }
        }
    }
}
