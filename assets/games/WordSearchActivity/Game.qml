pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Words are buried in a pirate's map. Each that is traced gives up a coin, and the chest fills with treasure.
GameScene {
    id: scene

    readonly property int cellSize: 112
    readonly property var inks: ["#8fdc7a", "#ffa9cf", "#8fd3f7", "#ffc46b", "#cdb4f5", "#8fe3d3"]

    place: "beach"
    backdrop.sun: false
    tune: "pond"

    WordSearchActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        property var letterGrid
        property string debugGrid
        property var wordList

        activity: activity
        hero: parrot
        finale: [CallMethod { target: gold; method: "Play" }, PlaySound { sound: "Sounds/register" }]
    }

    GridLoop {
        id: loop

        property int coins

        game: game
        tracer: tracer
        letters: game.letterGrid
        mishap: Trigger { target: trace; name: "Shake" }
        payoff: [
            MoveTo { target: coin; destination: trace; seconds: 0 },
            SetProperty { target: coin; name: "visible"; value: true },
            PlaySound { sound: "Sounds/sparkle" },
            Trigger { target: parrot; name: "Happy" },
            MoveTo { target: coin; arc: 220; seconds: 0.85 },
            SetProperty { target: coin; name: "visible"; value: false },
            Count { variable: "coins" },
            PlaySound { sound: "Sounds/register" },
            CallMethod { target: gold; method: "Play" },
            Trigger { target: chest; name: "Squash"; wait: true }
        ]
    }

    // A stroke of highlighter along a row or a column, from its first cell to its last.
    component Stroke: Block {
        property int first
        property int last

        x: first % tracer.columns * scene.cellSize + 8
        y: Math.floor(first / tracer.columns) * scene.cellSize + 8
        width: (last % tracer.columns + 1) * scene.cellSize - 8 - x
        height: (Math.floor(last / tracer.columns) + 1) * scene.cellSize - 8 - y
        radius: 48
    }

    Stage {
        Picture {
            x: 280; y: 118; width: 740
            source: "map.svg"

            Item {
                x: 34; y: 38; width: tracer.columns * scene.cellSize; height: tracer.rows * scene.cellSize

                Repeater {
                    model: loop.marks

                    Stroke {
                        required property int index
                        required property var modelData

                        first: modelData[0]
                        last: modelData[modelData.length - 1]
                        color: scene.inks[index % scene.inks.length]
                        opacity: 0.8
                    }
                }
                Stroke {
                    id: trace

                    first: Math.min(tracer.startIndex, tracer.endIndex)
                    last: Math.max(tracer.startIndex, tracer.endIndex)
                    color: "#ffd940"
                    opacity: tracer.tracing || loop.activeState === "Wrong" ? 1 : 0

                    Behavior on opacity { NumberAnimation { duration: 120 } }
                    ClipAnimator { ShakeClip {} }
                }
                Grid {
                    columns: tracer.columns

                    Repeater {
                        model: game.letterGrid

                        Item {
                            id: cell

                            required property string modelData

                            width: scene.cellSize; height: scene.cellSize

                            ReadingText { anchors.centerIn: parent; anchors.verticalCenterOffset: -8; size: 74; text: cell.modelData }
                        }
                    }
                }
                GridTracer { id: tracer; anchors.fill: parent; columns: 6; rows: 5; hitMargin: 24; interactable: loop.asking }
                SoundCue { sound: "Sounds/tick"; when: tracer.tracing }
            }
        }

        Column {
            x: 30; y: 126
            spacing: 6
            scale: Math.min(1, 320 / Math.max(1, height))
            transformOrigin: Item.Top

            Repeater {
                model: game.wordList

                Tile {
                    id: entry

                    required property int index
                    required property string modelData

                    width: 226; height: 76
                    label.size: 58
                    text: modelData
                    correct: !(loop.sought?.includes(index) ?? true)
                    color: correct ? "#dcf5cf" : Theme.cream

                    Star { x: parent.width - 34; y: -6; size: 48; lit: true; visible: entry.correct }
                }
            }
        }

        Bird { id: parrot; x: 0; y: 468; height: 176; skin: "red"; hat: "pirate"; shadow: false; talking: scene.speaking }
        SceneObject {
            id: chest

            x: 20; y: 630; width: 240; height: 130

            Picture {
                x: 20; y: 14 - 84 * Math.min(1, loop.coins / Math.max(1, game.wordsSize)); width: 200
                source: "hoard.svg"

                Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
            }
            Picture { anchors.fill: parent; source: "chest.svg" }
            Splash { id: gold; x: 150; colors: ["#ffdf5c", "#f0b429"]; size: 30 }
            ClipAnimator { SquashClip {} }
        }
        Picture { id: coin; x: 130; y: 580; width: 90; visible: false; source: "coin.svg" }
    }
}
