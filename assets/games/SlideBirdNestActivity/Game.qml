pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// An egg has rolled out of the nest. Put back, it makes a word with the others, and they all hatch.
GameScene {
    id: scene

    place: "forest"
    tune: "calm"

    SlideBirdNestActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: mother; finale: CallMethod { target: hearts; method: "Play" } }

    JoinLoop {
        id: loop

        property var remainingLetters: []
        property bool showLastRemainingLetter: fourth.visible
        property bool hatched
        property int broods

        game: game
        piece: stray
        zone: gap
        rest: [second, third, fourth]
        payoff: [
            PlaySound { sound: "Sounds/crack" },
            Trigger { target: [stray, second, third, fourth]; name: "Wrong" },
            Wait { seconds: 0.45 },
            SetProperty { target: [stray, second, third, fourth]; name: "shown"; value: false },
            SetVariable { variable: "hatched"; value: true },
            CallMethod { target: shells; method: "Play" },
            PlaySound { sound: "Sounds/chirp" },
            Trigger { target: mother; name: "Happy" },
            Trigger { target: chicks.children; name: "Happy" },
            Wait { seconds: 1.3 },
            Trigger { target: chicks.children; name: "Fly" },
            PlaySound { sound: "Sounds/slide-up" },
            MoveTo { target: chicks; by: Qt.point(300, -640); seconds: 1; easing.type: Easing.InQuad },
            Count { variable: "broods" },
            PlaySound { sound: "Sounds/chirp" },
            Trigger { target: chicks.children; name: "Idle" },
            SetVariable { variable: "hatched"; value: false }
        ]
        afterRound: MoveTo { target: chicks; seconds: 0 }
    }

    component Egg: Answer {
        width: 144; height: 186
        art: Qt.resolvedUrl("egg.svg")
        visible: text.trim() !== ""
        lively: false
        tile.width: 102; tile.height: 108; tile.radius: 44
        tileOffset: 8
        letterSize: 84
    }

    component Chick: Bird { width: 144; height: 146; skin: "yellow"; shadow: false }

    Stage {
        Picture { x: 420; y: 236; width: 1000; source: "twig.svg" }
        // One chick of each brood stays to watch.
        Row {
            x: 530; y: 186
            spacing: 14
            add: Transition { NumberAnimation { property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack } }

            Repeater { model: Math.min(loop.broods, 4); Bird { height: 100; skin: "yellow"; shadow: false; mirrored: true } }
        }
        Picture { x: -370; y: 292; width: 800; source: "perch.svg" }
        Bird {
            id: mother

            x: 130; y: 132; height: 216
            skin: "pink"
            shadow: false
            talking: scene.speaking

            Hearts { id: hearts; parent: mother.head; anchors.centerIn: parent }
        }

        Picture { x: -388; y: 580; width: 1800; source: "branch.svg" }
        Picture { x: 336; y: 506; width: 680; source: "nest-back.svg" }
        SlideArrows { x: (stray.x + stray.width + eggs.x - width) / 2; y: 474; zone: gap }

        Row {
            id: chicks

            x: eggs.x; y: 426
            visible: loop.hatched

            Chick {}
            Chick { visible: second.visible }
            Chick { visible: third.visible }
            Chick { visible: fourth.visible }
        }
        Row {
            x: eggs.x; y: 530
            visible: loop.hatched

            Repeater { model: Math.round(eggs.width / stray.width); Picture { width: 144; source: "shell.svg" } }
        }
        Row {
            id: eggs

            x: 676 - width / 2; y: 414

            DropSpot { id: gap; width: 144; height: 186; radius: 72 }
            Egg { id: second; text: loop.remainingLetters[0] ?? "" }
            Egg { id: third; text: loop.remainingLetters[1] ?? "" }
            Egg { id: fourth; text: loop.remainingLetters[2] ?? "" }
        }
        Egg { id: stray; x: 60; y: 436; art: Qt.resolvedUrl("blue-egg.svg"); hitMargin: 24 }
        Picture { x: 32; y: 582; width: 200; source: "moss.svg" }
        Picture { x: 336; y: 550; width: 680; sortingOrder: loop.joined ? 12 : 0; source: "nest.svg" }
        Splash { id: shells; x: eggs.x; y: 470; width: eggs.width; count: 28; colors: ["#fff6e0", "#ecd3a4", "#d9f3fb"] }
    }
}
