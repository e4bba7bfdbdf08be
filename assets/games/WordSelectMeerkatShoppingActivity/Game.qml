pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// The meerkat shops from a spoken list. Each box that is found flies off its shelf and into the trolley.
GameScene {
    id: scene

    place: "shop"
    tune: "road"

    WordSelectMeerkatShoppingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: meerkat }

    PickLoop {
        id: loop

        property int bought

        game: game
        answers: boxes.children
        picksARound: wordsInRound
        reward: [
            Wait { seconds: 0.6 },
            PlaySound { sound: "Sounds/whoosh" },
            MoveTo { target: loop.picked; destination: basket; arc: 150; seconds: 0.55 },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            Count { variable: "bought" },
            PlaySound { sound: "Sounds/drop" },
            Trigger { target: trolley; name: "Squash" },
            Trigger { target: meerkat; name: "Hop"; wait: true }
        ]
        nextPick: CallMethod {
            target: activity; method: "SetupNextWordInRound"; args: [game.currentWordIndex, loop.picksMade]
        }
        payoff: [
            PlaySound { sound: "Sounds/register" },
            CallMethod { target: coins; method: "Play" },
            Trigger { target: meerkat; name: "Happy"; wait: true }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its box,
    // so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(boxes.children, box => box.fittingSize))

    component Box: Answer {
        property string colour

        // Four fill the shelf from post to post.
        width: 198; height: 164
        art: Qt.resolvedUrl("box-" + colour + ".svg")
        tileOffset: 8
        letterSize: scene.letterSize
        measuresFit: true
        lively: false
    }

    Stage {
        Picture { x: 166; y: 80; width: 852; source: "shelves.svg" }

        Grid {
            id: boxes

            x: 190; y: 175
            columns: 4; columnSpacing: 4; rowSpacing: 46

            Box { colour: "red" }
            Box { colour: "yellow" }
            Box { colour: "blue" }
            Box { colour: "green" }
            Box { colour: "blue" }
            Box { colour: "green" }
            Box { colour: "red" }
            Box { colour: "yellow" }
        }

        Meerkat { id: meerkat; x: -4; y: 430; height: 320; hat: "cap"; talking: scene.speaking }

        SceneObject {
            id: trolley

            x: 150; y: 566; width: 230; height: 190

            Item { id: basket; x: 132; y: 50 }
            Repeater {
                model: Math.min(loop.bought, 8)

                Picture {
                    required property int index

                    x: 62 + 46 * (index % 3) + 4 * Math.floor(index / 3); y: 72 - 42 * Math.floor(index / 3)
                    width: 48
                    rotation: 9 * (index % 3) - 8
                    source: "box-" + ["red", "blue", "yellow", "green"][index % 4] + ".svg"
                }
            }
            Picture { anchors.fill: parent; source: "trolley.svg" }
            Sparkles { id: coins; x: 132; y: 30; direction: -90; spread: 80; gravity: 900 }
            ClipAnimator { SquashClip {} }
        }
    }
}
