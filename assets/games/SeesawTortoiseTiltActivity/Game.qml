import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The word on the seesaw lacks its first part. With that weight on, it tips and flings the tortoise up to the bell.
GameScene {
    id: scene

    place: "meadow"
    backdrop.mirrored: true
    backdrop.sunAcross: 0.3
    tune: "garden"

    SeesawActivity {
        id: activity

        game: game; loop: loop; backgroundAudio: scene.music
        seesawItemSize: 136
        seesawSpacing: 6
        dropZone: gap
        staticLetters: [first, second, third, fourth]
    }

    PlainGame { id: game; activity: activity; hero: tortoise }

    DragPickLoop {
        id: loop

        property var correctWordArray
        property bool filled
        property bool tipped

        game: game
        answers: weights.children
        zones: gap
        shuffle: true
        wanted: correctWordArray?.[0] ?? ""
        missedWord: correctWordArray?.join("") ?? ""
        rightSpeech: correctWordAudio
        afterDeal: SetProperty { target: [first, second, third, fourth]; name: "text"; values: loop.correctWordArray }
        reward: [
            MoveTo { target: loop.picked; destination: gap; seconds: 0.15 },
            SetProperty { target: loop.picked; name: "visible"; value: false },
            SetVariable { variable: "filled"; value: true },
            SetProperty { target: loop.dealt; name: "shown"; value: false },
            PlaySound { sound: "Sounds/creak" }
        ]
        payoff: [
            SetVariable { variable: "tipped"; value: true },
            PlaySound { sound: "Sounds/boing" },
            Trigger { target: tortoise; name: "Cheer" },
            Trigger { target: seat; name: "Fling" },
            Wait { seconds: 0.55 },
            PlaySound { sound: "Sounds/ding" },
            Trigger { target: bell; name: "Ring" },
            CallMethod { target: sparkles; method: "Play" },
            Wait { seconds: 0.75 },
            SetVariable { variable: "tipped"; value: false },
            PlaySound { sound: "Sounds/thud" },
            Trigger { target: tortoise; name: "Idle" },
            Wait { seconds: 0.9 }
        ]
        afterRound: SetVariable { variable: "filled"; value: false }
    }

    component Part: Tile { y: -88; width: 136; height: 124; label.size: 76 }
    component Weight: Answer {
        x: 216 * place; width: 160; height: 150
        tile.width: 124; tile.height: 96
        letterSize: 68
        lively: false
    }

    Stage {
        Picture { x: 800; y: 112; width: 220; source: "bell-post.svg" }
        Picture {
            id: bell

            x: 806; y: 130; width: 84; source: "bell.svg"

            Sparkles { id: sparkles; anchors.centerIn: parent }
            ClipAnimator {
                Clip { name: "Ring"; length: 1.2; Motion { rotation: [0, 28, -24, 16, -9, 0]; origin: Qt.point(0.5, 0) } }
            }
        }
        Picture { x: 410; y: 478; width: 180; source: "stand.svg" }

        SceneObject {
            x: 60; y: 436; width: 880; height: 104
            rotation: loop.tipped ? -9 : 7

            Behavior on rotation { NumberAnimation { duration: 520; easing.type: Easing.OutBounce } }

            Picture { width: 880; source: "plank.svg" }
            Part { id: first; opacity: loop.filled ? 1 : 0; label.visible: loop.filled }
            Part { id: second }
            Part { id: third }
            Part { id: fourth }
            DropSpot {
                id: gap

                width: 136; height: 124
                visible: !loop.filled

                TileSlot { anchors.fill: parent; z: -1 }
            }

            SceneObject {
                id: seat

                x: 682; y: -98; width: 207; height: 138

                Tortoise { id: tortoise; height: 138; skin: "green"; mirrored: true; shadow: false; talking: scene.speaking }
                ClipAnimator {
                    Clip { name: "Fling"; length: 1.3; Motion { y: [0, -110, -130, -100, 0]; x: [0, 40, 50, 36, 0]; rotation: [0, 40, 180, 320, 360] } }
                }
            }
        }

        Item {
            id: weights

            x: 216; y: 604

            Weight { art: Qt.resolvedUrl("weight-yellow.svg") }
            Weight { art: Qt.resolvedUrl("weight-purple.svg") }
            Weight { art: Qt.resolvedUrl("weight-teal.svg") }
        }
    }
}
