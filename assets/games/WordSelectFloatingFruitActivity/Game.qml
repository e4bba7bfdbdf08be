pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Fruit drifts down the river. The crocodile swims over to the word that was spoken, and snaps it up.
GameScene {
    id: scene

    place: "pond"
    backdrop.dressed: false
    // Clear of the stars at 4:3.
    backdrop.sunAcross: 0.7
    tune: "pond"

    WordSelectFloatingFruitActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: crocodile }

    PickLoop {
        id: loop

        property int correctAnswerIndex
        property var questionAudio
        property var answersArray
        property var answersAudioArray

        game: game
        answers: fruit.children
        texts: answersArray
        clips: answersAudioArray
        shuffle: true
        payoff: [
            Trigger { target: crocodile; name: "Open" },
            PlaySound { sound: "Sounds/whoosh" },
            MoveTo { target: swimmer; destination: loop.picked; grip: crocodile.mouth; by: Qt.point(-50, 0); seconds: 0.6 },
            Trigger { target: crocodile; name: "Eat" },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            PlaySound { sound: "Sounds/splash" },
            CallMethod { target: spray; method: "Play" },
            Wait { seconds: 0.4 },
            PlaySound { sound: "Sounds/munch" },
            Wait { seconds: 0.6 },
            MoveTo { target: swimmer; seconds: 0.7 }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its
    // fruit, so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(fruit.children, piece => piece.fittingSize))

    component Fruit: Answer {
        id: piece

        property string kind

        art: Qt.resolvedUrl("../common/art/" + kind + ".svg")
        letterSize: scene.letterSize
        measuresFit: true
        clips: Clip {
            name: "Drift"; layer: 2; length: 6; loop: true; autoplay: true; scatter: true; frameRate: 15
            Motion { target: piece.body; x: [0, 16, 0, -16, 0] }
        }

        Picture { x: -16; y: 154; width: 224; source: "ripple.svg" }
    }

    Stage {
        Repeater {
            model: ["tree", "bush", "flowerBush", "palm", "bush", "berryBush", "bush", "palm", "flowerBush", "tree"]

            Prop {
                required property string modelData
                required property int index

                kind: modelData; across: 0; offset: -300 + 180 * index; lift: 420
                height: ({ tree: 250, palm: 230 })[modelData] ?? 110
            }
        }
        Picture { x: -388; y: 316; width: 1800; source: "../common/art/river.svg" }
        Prop { kind: "reeds"; across: 0; offset: -90; lift: 330; height: 200 }
        Prop { kind: "reeds"; across: 1; offset: 40; lift: 340; height: 170 }
        Prop { kind: "lilyPad"; across: 0.1; lift: 40; height: 60 }
        Prop { kind: "lilyPad"; across: 1; offset: 130; lift: 150; height: 64 }
        Prop { kind: "lilyPad"; across: 0; offset: -150; lift: 190; height: 54 }

        Grid {
            id: fruit

            x: 364; y: 296
            columns: 3; columnSpacing: 24; rowSpacing: 34

            Fruit { kind: "orange" }
            Fruit { kind: "green-apple" }
            Fruit { kind: "peach" }
            Fruit { kind: "lemon" }
            Fruit { kind: "plum" }
            Fruit { kind: "apple" }
        }

        Item {
            id: swimmer

            x: -10; y: 300; width: 370; height: 262

            Item {
                y: -80; width: parent.width; height: parent.height + 80
                clip: true

                Crocodile { id: crocodile; y: 80; height: 330; shadow: false; talking: scene.speaking }
            }
            Picture { x: -14; y: 236; width: 330; height: 56; preserveAspect: false; source: "ripple.svg" }
            Splash { id: spray; x: 300; y: 180 }
        }
    }
}
