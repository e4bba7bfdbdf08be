pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Blocks make a word on a building site. The rhino bulldozes them away, and the house grows by a storey.
GameScene {
    id: scene

    readonly property var storeyColors: ["#ffd97a", "#ffb3c1", "#a5e0a0", "#c9b3f5"]

    place: "road"
    backdrop.dressed: false
    backdrop.sunAcross: 0.27
    tune: "road"

    SlideRhinoBulldozerActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: rhino; finale: CallMethod { target: confetti; method: "Play" } }

    JoinLoop {
        id: loop

        property string firstRemainingLetter
        property string secondRemainingLetter
        property string thirdRemainingLetter
        property int storeys

        game: game
        piece: first
        zone: gap
        rest: [second, third, fourth]
        joining: [
            PlaySound { sound: "Sounds/engine" },
            MoveTo { target: bulldozer; by: Qt.point(gap.x - first.x, 0); seconds: 0.5; easing.type: Easing.InQuad },
            PlaySound { sound: "Sounds/thud" },
            CallMethod { target: dust; method: "Play" }
        ]
        payoff: [
            PlaySound { sound: "Sounds/engine" },
            Together {
                MoveTo { target: blocks; by: Qt.point(1200, 0); seconds: 1.7; easing.type: Easing.InQuad }
                MoveTo { target: bulldozer; by: Qt.point(gap.x - first.x + 1200, 0); seconds: 1.7; easing.type: Easing.InQuad }
                InTurn {
                    Wait { seconds: 1.2 }
                    Count { variable: "storeys" }
                    PlaySound { sound: "Sounds/stretch" }
                    CallMethod { target: confetti; method: "Play" }
                }
            },
            MoveTo { target: bulldozer; by: Qt.point(-700, 0); seconds: 0 },
            MoveTo { target: bulldozer; seconds: 1; easing.type: Easing.OutCubic },
            PlaySound { sound: "Sounds/horn" },
            Trigger { target: rhino; name: "Hop" }
        ]
        afterRound: MoveTo { target: blocks; seconds: 0 }
    }

    component Brick: Answer {
        width: 120; height: 150
        art: Qt.resolvedUrl("block.svg")
        visible: text !== ""
        lively: false
        tile.width: 102; tile.height: 118; tile.radius: 14
        tileOffset: 0
        letterSize: 88
    }

    Stage {
        Picture { x: -388; y: 512; width: 1800; source: "site.svg" }
        Picture { x: 430; y: 122; width: 520; source: "crane.svg" }
        Rectangle { x: 788; y: 190; width: 4; height: house.y - 180; color: "#6d6880" }

        // Its storeys rise out of the ground.
        Item {
            id: house

            x: 660; y: 540 - height; width: 260
            height: 76 + 68 * Math.min(loop.storeys, scene.storeyColors.length)
            clip: true

            Behavior on height { NumberAnimation { duration: 700; easing.type: Easing.OutBack } }

            Repeater {
                model: scene.storeyColors

                Picture {
                    required property int index
                    required property string modelData

                    x: 20; y: 72 + 68 * index; width: 220
                    color: modelData
                    source: "storey.svg"

                    Picture { width: 220; source: "windows.svg" }
                }
            }
            Picture { width: 260; source: "roof.svg" }
        }
        Rectangle { x: 650; y: 534; width: 280; height: 18; radius: 6; color: "#c9cbdc"; border.color: "#6d6880"; border.width: 4 }
        Confetti { id: confetti; x: 790; y: house.y; count: 24; speed: 520 }

        SlideArrows { x: 420; y: 610; scale: 0.8; zone: gap }
        SceneObject {
            id: blocks

            y: 562; width: 1024; height: 150

            DropSpot { id: gap; x: 534; width: 120; height: 150; radius: 14; hitMargin: 56 }
            Brick { id: second; x: 652; text: loop.firstRemainingLetter }
            Brick { id: third; x: 770; text: loop.secondRemainingLetter }
            Brick { id: fourth; x: 888; text: loop.thirdRemainingLetter }
            Brick { id: first; x: 300; art: Qt.resolvedUrl("first-block.svg"); hitMargin: 30; lively: true }
            Puff { id: dust; x: gap.x; y: 150; colors: ["#f0d9b0", "#e3bb7d"] }
        }

        SceneObject {
            id: bulldozer

            x: 4; y: 538; width: 300; height: 178

            Rhino { id: rhino; x: 22; y: -124; height: 200; hat: "builder"; shadow: false; talking: scene.speaking }
            Picture { anchors.fill: parent; source: "bulldozer.svg" }
        }
    }
}
