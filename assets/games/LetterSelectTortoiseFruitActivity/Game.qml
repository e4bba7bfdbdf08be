pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// Each strawberry makes a new word with the cake. Then it joins the wobbly tower on the tortoise's shell.
GameScene {
    id: scene

    place: "garden"
    mood: "morning"
    backdrop.sun: false
    tune: "garden"

    LetterSelectActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        property string suffixText
        property var prefixes

        activity: activity
        hero: tortoise
        finale: Trigger { target: tower; name: "Wobble" }
    }

    FamilyJoinLoop {
        id: loop

        property int stacked

        game: game
        piece: berries.children
        prefixes: game.prefixes
        zone: plate
        rest: cake
        tap: true
        payoff: [
            PlaySound { sound: "Sounds/boing" },
            MoveTo { target: loop.picked; destination: summit; arc: 150; seconds: 0.6 },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            Count { variable: "stacked" },
            PlaySound { sound: "Sounds/bounce" },
            Trigger { target: tower; name: "Wobble" },
            Trigger { target: tortoise; name: "Happy"; wait: true }
        ]
    }

    component Berry: Answer {
        width: 164; height: 173
        art: Qt.resolvedUrl("strawberry.svg")
        tileOffset: 6
        letterSize: 72
    }

    Stage {
        Picture { x: 82; y: 104; width: 860; source: "trellis.svg" }
        Picture { x: 440; y: 596; width: 520; source: "blanket.svg" }
        Rectangle { x: 506; y: 660; width: 164; height: 26; radius: 13; color: "white"; border.color: "#cfd8e6"; border.width: 4 }
        Item { id: plate; x: 510; y: 500; width: 164; height: 173 }

        Answer {
            id: cake

            x: 664; y: 498; width: 230; height: 190
            art: Qt.resolvedUrl("cake.svg")
            text: game.suffixText
            tileOffset: 0
            letterSize: 72
            lively: false
        }

        Tortoise {
            id: tortoise

            x: 70; y: 520; height: 210
            talking: scene.speaking

            SceneObject {
                id: tower

                parent: tortoise.back
                anchors.centerIn: parent
                width: 80; height: 2

                Repeater {
                    model: 6

                    Picture {
                        required property int index

                        x: 10 * (index % 2) - 5; y: -72 - 54 * index; width: 80
                        rotation: 16 * (index % 2) - 8
                        scale: index < loop.stacked ? 1 : 0
                        source: "strawberry.svg"

                        Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
                    }
                }
                Item { id: summit; x: 40; y: -36 - 54 * Math.min(loop.stacked, 5) }
                ClipAnimator { Clip { name: "Wobble"; length: 1.3; Motion { rotation: [0, -10, 8, -5, 3, 0] } } }
            }
        }

        Row {
            id: berries

            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            spacing: 12

            Berry {}
            Berry {}
            Berry {}
            Berry {}
            Berry {}
        }
    }
}
