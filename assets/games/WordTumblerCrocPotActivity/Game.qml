pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The reels are set in the crocodile's cooking pot. When they spell the word, the fire roars, the lid blows off and the
// word rises in the steam.
GameScene {
    id: scene

    property bool fourReels: false
    property alias pot: pot.source
    property alias hat: cook.hat
    property alias brew: bubbles.colors
    readonly property list<Item> handles: fourReels ? [leftReel, middleLeftReel, middleRightReel, rightReel] : [leftReel, middleLeftReel, rightReel]

    place: "shop"
    tune: "party"

    WordTumblerActivity {
        id: activity

        game: game; loop: loop; backgroundAudio: scene.music
        content: kitchen
        defaultScreenRatio: 1.55
        tabletScreenRatio: 1.3
    }

    PlainGame { id: game; activity: activity; hero: cook }

    ReelsLoop {
        id: loop

        property bool boiling

        game: game
        reels: scene.handles
        beforeDeal: FitToScreen {}
        turning: Repeat { FitToScreen {} AwaitSignal { target: scene; signalName: "widthChanged" } Wait { seconds: 0.01 } }
        payoff: [
            PlaySound { sound: "Sounds/bubble" },
            Trigger { target: fire; name: "Roar" },
            Trigger { target: lid; name: "Rattle"; wait: true },
            PlaySound { sound: "Sounds/pop" },
            Trigger { target: lid; name: "Blow" },
            SetVariable { variable: "boiling"; value: true },
            CallMethod { target: bubbles; method: "Play" },
            Trigger { target: cook; name: "Surprise"; wait: true },
            Trigger { target: cook; name: "Happy"; wait: true },
            SetVariable { variable: "boiling"; value: false },
            PlaySound { sound: "Sounds/bonk" },
            Wait { seconds: 0.4 }
        ]
    }

    component FitToScreen: CallMethod {
        target: activity; method: "SetupButtonPositions"; args: [scene.handles, drums.children]
    }
    component Grip: Handle {
        property Item over

        x: kitchen.x + pot.x + drums.x + over.x; y: kitchen.y + pot.y + drums.y - 60
    }

    Stage {
        SceneObject {
            id: kitchen

            x: 512 - width / 2; y: 262; width: pot.x + pot.width; height: 480
            pivot: Qt.vector2d(0.5, 0)

            Picture {
                id: fire

                x: pot.x + (pot.width - width) / 2; y: 374; width: 360; source: "fire.svg"

                ClipAnimator {
                    Clip { name: "Idle"; length: 0.9; loop: true; frameRate: 12; Motion { scaleY: [1, 1.1, 0.96, 1]; origin: Qt.point(0.5, 1) } }
                    Clip { name: "Roar"; length: 1.6; Motion { scale: [1, 1.5, 1.35, 1.5, 1]; origin: Qt.point(0.5, 1) } }
                }
            }
            Picture {
                id: lid

                x: pot.x + 30; y: -72; width: pot.width - 60; height: 80; preserveAspect: false; source: "lid.svg"

                ClipAnimator {
                    Clip { name: "Rattle"; length: 0.5; Motion { y: [0, -12, 0]; rotation: [0, 1.5, -1.5, 0]; cycles: 3 } }
                    Clip { name: "Blow"; length: 2.3; Motion { y: [0, -420, -420, 0]; times: [0, 0.15, 0.85, 1]; rotation: [0, 14, -10, 0] } }
                }
            }
            Splash { id: bubbles; x: pot.x + 80; width: pot.width - 160; count: 36; colors: ["#ffc94d", "#ff8a3c", "#8fd06c"] }
            Picture {
                x: pot.x + (pot.width - width) / 2; y: loop.boiling ? -166 : -40; width: 380
                visible: scale > 0
                scale: loop.boiling ? 1 : 0
                source: "steam.svg"

                Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
                Behavior on scale { NumberAnimation { duration: 300 } }

                ReadingText { anchors.centerIn: parent; anchors.verticalCenterOffset: -6; size: 92; text: loop.spelled }
            }
            Picture {
                id: pot

                x: 336; height: 440; source: "pot.svg"

                Row {
                    id: drums

                    x: (pot.width - width) / 2 - 2; y: 90
                    spacing: 8

                    Drum { id: leftDrum; reel: leftReel; solved: loop.solved }
                    Drum { id: middleLeftDrum; reel: middleLeftReel; solved: loop.solved }
                    Drum { id: middleRightDrum; reel: middleRightReel; solved: loop.solved; visible: scene.fourReels }
                    Drum { id: rightDrum; reel: rightReel; solved: loop.solved }
                }
            }
            Crocodile { id: cook; x: -14; y: 120; height: 330; hat: "chef"; talking: scene.speaking }
        }

        Grip { id: leftReel; over: leftDrum; parts: loop.leftWordsArray ?? [] }
        Grip { id: middleLeftReel; over: middleLeftDrum; parts: loop.middleLeftWordsArray ?? [] }
        Grip { id: middleRightReel; over: middleRightDrum; parts: loop.middleRightWordsArray ?? []; visible: scene.fourReels }
        Grip { id: rightReel; over: rightDrum; parts: loop.rightWordsArray ?? [] }
    }
}
