pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// A cherry and a bunch of berries hang from a bough. Once they make a word, the bird flies them down to its table.
GameScene {
    id: scene

    place: "meadow"
    backdrop.sun: false
    tune: "garden"

    SlideBirdFruitActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: bird; finale: CallMethod { target: hearts; method: "Play" } }

    JoinLoop {
        id: loop

        property string remainingLetters
        property int snacks

        game: game
        piece: cherry
        zone: gap
        rest: berries
        blending: [
            Trigger { target: bird; name: "Fly" },
            MoveTo { target: bird; destination: stalks; arc: 120; seconds: 0.9 }
        ]
        payoff: [
            PlaySound { sound: "Sounds/pop" },
            CallMethod { target: petals; method: "Play" },
            Wait { seconds: 0.2 },
            Together {
                MoveTo { target: bird; destination: stalks; by: Qt.point(-50, 230); seconds: 0.9 }
                MoveTo { target: fruit; by: Qt.point(-50, 230); seconds: 0.9 }
            },
            SetProperty { target: [cherry, berries]; name: "shown"; value: false },
            Count { variable: "snacks" },
            PlaySound { sound: "Sounds/drop" },
            MoveTo { target: bird; seconds: 0.6 },
            PlaySound { sound: "Sounds/chirp" },
            Trigger { target: bird; name: "Eat"; wait: true }
        ]
        afterRound: MoveTo { target: fruit; seconds: 0 }
    }

    Stage {
        Picture { x: 20; y: 86; width: 1400; source: "bough.svg" }
        Confetti { id: petals; x: 620; y: 200; colors: ["#ffd3e2", "#fff", "#62b85c"]; count: 20; speed: 420 }

        Row {
            x: 500; y: 520
            spacing: -10

            Repeater { model: Math.min(loop.snacks, 4); Picture { width: 64; source: "snack.svg" } }
        }
        Picture { x: 310; y: 566; width: 420; source: "bird-table.svg" }

        SlideArrows { x: 316; y: 312; zone: gap }
        SceneObject {
            id: fruit

            y: 196; width: 1024; height: 230

            DropSpot { id: gap; x: 460; width: 180; height: 230; radius: 80 }
            Item { id: stalks; x: 656; y: -22 }
            Answer {
                id: berries

                x: 626; width: 300; height: 230
                art: Qt.resolvedUrl("berries.svg")
                text: loop.remainingLetters
                lively: false
                tile.width: 216; tile.height: 112
                tileOffset: 28
                letterSize: 86
            }
            Answer {
                id: cherry

                x: 100; width: 180; height: 230
                art: Qt.resolvedUrl("cherry.svg")
                tile.width: 110; tile.height: 112
                tileOffset: 28
                letterSize: 86
            }
        }

        Bird {
            id: bird

            x: 326; y: 408; height: 170
            shadow: false
            sortingOrder: 20
            talking: scene.speaking

            Hearts { id: hearts; parent: bird.head; anchors.centerIn: parent }
        }
    }
}
