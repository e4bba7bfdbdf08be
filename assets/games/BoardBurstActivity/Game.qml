pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// A wall of boards bars the way, with a picture and half of its word. Once the word is whole, the rhino bursts through.
GameScene {
    id: scene

    property bool flipped: false

    place: "savannah"
    backdrop.sunAcross: 0.27
    tune: "party"

    BoardBurstActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        property int totalRounds

        activity: activity
        hero: rhino
        roundCount: totalRounds
    }

    HalfWordLoop {
        id: loop

        property url correctWordSprite
        property bool burst: true

        game: game
        answers: plaques.children
        flipped: scene.flipped
        reward: JoinHalves { word: word }
        afterDeal: [
            SetVariable { variable: "burst"; value: false },
            PlaySound { sound: "Sounds/thud" },
            Wait { seconds: 0.3 }
        ]
        payoff: [
            Trigger { target: rhino; name: "Walk" },
            PlaySound { sound: "Sounds/whoosh" },
            Together {
                MoveTo { target: rhino; by: Qt.point(1400, 0); seconds: 1.5; easing.type: Easing.InQuad }
                InTurn {
                    Wait { seconds: 0.55 }
                    SetVariable { variable: "burst"; value: true }
                    PlaySound { sound: "Sounds/crack" }
                    CallMethod { target: [splinters, dust]; method: "Play" }
                }
            },
            MoveTo { target: rhino; by: Qt.point(-800, 0); seconds: 0 },
            MoveTo { target: rhino; seconds: 1.1; easing.type: Easing.OutQuad },
            Trigger { target: rhino; name: "Idle" }
        ]
    }

    component Plaque: Answer {
        x: 240 * place; width: 200; height: 140
        art: Qt.resolvedUrl("shield.svg")
        tile.width: 152; tile.height: 104
        tileOffset: -3
        letterSize: 70
    }

    Stage {
        SceneObject {
            x: 490; y: 160; width: 470; height: 440

            Picture { width: 470; source: "posts.svg" }
            // Where each board flies to, and how it spins.
            Repeater {
                model: [[160, -420, -150], [420, -330, 200], [560, -120, -240], [480, 60, 170], [240, 200, -110]]

                Picture {
                    required property var modelData
                    required property int index
                    property real away: loop.burst ? 1 : 0

                    x: modelData[0] * away; y: 10 + 80 * index + modelData[1] * away; width: 470
                    rotation: modelData[2] * away + index % 2 * 2 - 1
                    opacity: Math.min(1, 3 * (1 - away))
                    source: "board.svg"

                    Behavior on away { NumberAnimation { duration: loop.burst ? 800 : 400; easing.type: Easing.OutQuad } }
                }
            }
            Item {
                anchors.fill: parent
                visible: scale > 0
                scale: loop.burst ? 0 : 1

                Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }

                Tile { x: 115; y: -6; width: 240; height: 244; rotation: -3; color: "white"; picture: loop.correctWordSprite }
                HalfWord { id: word; x: 43; y: 262; graph: loop }
            }
            Confetti { id: splinters; anchors.centerIn: parent; colors: ["#d29d62", "#8a5a32", "#ffd940"] }
            Puff { id: dust; x: 60; y: 380 }
        }

        Rhino { id: rhino; x: 30; y: 322; height: 284; hat: scene.flipped ? "cowboy" : "cap"; talking: scene.speaking }

        Item {
            id: plaques

            x: 172; y: 616

            Plaque {}
            Plaque {}
            Plaque {}
        }
    }
}
