pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// A ring-toss stall. Each ring that has made a word is thrown over the giraffe's head, and stays on its neck.
GameScene {
    id: scene

    readonly property var ringColors: ["#ff7a70", "#ffd04a", "#b98cf0", "#7fd662", "#62b4f5"]

    place: "savannah"
    mood: "sunset"
    backdrop.sun: false
    tune: "party"

    SlideGiraffeRingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: giraffe; finale: CallMethod { target: confetti; method: "Play" } }

    JoinLoop {
        id: loop

        property string remainingLetters
        property int ringsWon

        game: game
        piece: ring
        zone: gap
        rest: ending
        payoff: [
            SetProperty { target: ending; name: "shown"; value: false },
            PlaySound { sound: "Sounds/whoosh" },
            Trigger { target: ring; name: "Toss" },
            MoveTo { target: ring; destination: giraffe.head; by: Qt.point(0, -50); arc: 110; seconds: 0.7 },
            PlaySound { sound: "Sounds/slide-down" },
            MoveTo { target: ring; destination: neck; by: Qt.point(0, -24 - 29 * loop.ringsWon); seconds: 0.35 },
            SetProperty { target: ring; name: "shown"; value: false },
            Count { variable: "ringsWon" },
            PlaySound { sound: "Sounds/boing" },
            CallMethod { target: confetti; method: "Play" },
            Trigger { target: giraffe; name: "Happy"; wait: true }
        ]
    }

    Stage {
        Picture { x: -14; y: 130; width: 820; source: "stall.svg" }

        Giraffe {
            id: giraffe

            x: 712; y: 206; height: 540
            mirrored: true
            talking: scene.speaking

            Attachment {
                id: neck

                bone: "neck"

                Repeater {
                    model: scene.ringColors

                    Picture {
                        required property int index
                        required property string modelData

                        x: -62 + 3 * index; y: -52 - 29 * index; width: 124
                        visible: index < loop.ringsWon
                        color: modelData
                        source: "collar.svg"
                    }
                }
            }
            Confetti { id: confetti; parent: giraffe.head; anchors.centerIn: parent; count: 24; speed: 520 }
        }

        SlideArrows { x: 192; y: 474; zone: gap }
        DropSpot { id: gap; x: 280; y: 290; width: 180; height: 180; radius: 90; hitMargin: 50 }
        Answer {
            id: ending

            x: 450; y: 290; width: 275; height: 180
            art: Qt.resolvedUrl("long-ring.svg")
            text: loop.remainingLetters
            lively: false
            tile.width: 206; tile.height: 112; tile.radius: 54
            tileOffset: 2
            letterSize: 84
        }
        Answer {
            id: ring

            x: 40; y: 290; width: 180; height: 180
            tile.width: 112; tile.height: 112; tile.radius: 54
            tileOffset: 2
            letterSize: 84
            clips: Clip { name: "Toss"; length: 1.4; Motion { target: ring.body; scaleX: [1, 0.9, 0.8, 0.7, 0.7]; scaleY: [1, 0.6, 0.35, 0.3, 0.3] } }

            Picture { anchors.fill: parent; source: "ring.svg"; color: scene.ringColors[game.currentWordIndex % 5] }
            Picture { anchors.fill: parent; source: "ring-stripes.svg" }
        }
    }
}
