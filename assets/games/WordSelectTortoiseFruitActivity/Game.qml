pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// Melons roll along a garden bench. Each one that is found bounces into the tortoise's cart, which it hauls home.
GameScene {
    id: scene

    place: "garden"
    tune: "garden"

    WordSelectTortoiseFruitActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        activity: activity
        hero: tortoise
        finale: [
            Wait { seconds: 1.2 },
            Trigger { target: tortoise; name: "Walk" },
            MoveTo { target: wagon; by: Qt.point(560, 0); seconds: 2; easing.type: Easing.InSine }
        ]
    }

    PickLoop {
        id: loop

        property int harvest

        game: game
        answers: melons.children
        afterDeal: [
            MoveTo { target: loop.dealt; by: Qt.point(500, 0); seconds: 0 },
            MoveTo { target: loop.dealt; seconds: 0.55; easing.type: Easing.OutCubic; wait: false },
            Trigger { target: loop.dealt; name: "Roll" }
        ]
        payoff: [
            PlaySound { sound: "Sounds/boing" },
            Trigger { target: loop.picked; name: "Roll" },
            MoveTo { target: loop.picked; destination: load; arc: 190; seconds: 0.7 },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            Count { variable: "harvest" },
            PlaySound { sound: "Sounds/thud" },
            Trigger { target: cart; name: "Squash" },
            Trigger { target: tortoise; name: "Happy"; wait: true }
        ]
    }

    component Melon: Answer {
        id: melon

        width: 204; height: 204
        art: Qt.resolvedUrl("../common/art/melon.svg")
        lively: false
        clips: Clip { name: "Roll"; length: 0.6; Motion { target: melon.body; rotation: [0, -360] } }
    }

    Stage {
        Picture { x: 300; y: 348; width: 1200; source: "bench.svg" }

        Row {
            id: melons

            x: 344; y: 164
            spacing: 16

            Melon {}
            Melon {}
            Melon {}
        }

        Item {
            id: wagon

            x: 30; y: 510; width: 620; height: 230

            SceneObject {
                id: cart

                y: 76; width: 300; height: 150

                Item { id: load; x: 134; y: -20 }
                Repeater {
                    model: Math.min(loop.harvest, 6)

                    Picture {
                        required property int index

                        x: [14, 92, 166, 52, 130, 92][index]; y: [-68, -72, -68, -124, -126, -178][index]; z: -index
                        width: 96
                        source: "../common/art/melon.svg"
                    }
                }
                Picture { anchors.fill: parent; z: 1; localScale: Qt.vector3d(-1, 1, 1); source: "cart.svg" }
                ClipAnimator { SquashClip {} }
            }
            Tortoise { id: tortoise; x: 274; height: 226; hat: "sun"; talking: scene.speaking }
        }
    }
}
