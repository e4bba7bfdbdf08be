pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../typing"

// The ladybird is painting. For each word that is copied onto the sketch pad, it flies to the easel and adds to the picture.
TypingScene {
    id: scene

    // The folder that holds the picture's four layers.
    property url painting: Qt.resolvedUrl(".")
    property alias hat: ladybird.hat
    property int wordsCopied

    place: "meadow"
    tune: "calm"
    showsWord: true
    paperArt: Qt.resolvedUrl("pad.svg")
    hero: ladybird
    payoff: [
        Trigger { target: ladybird; name: "Fly" },
        PlaySound { sound: "Sounds/whoosh" },
        // Behind the word and the pad, as the props stand behind them, to paint from the ground clear of the pad.
        MoveTo { target: ladybird; destination: canvas; by: Qt.point(-36, 64); arc: 40; seconds: 0.7 },
        PlaySound { sound: "Sounds/splash" },
        CallMethod { target: paint; method: "Play" },
        SetProperty { target: scene; name: "wordsCopied"; value: scene.wordsCopied + 1 },
        Trigger { target: brush; name: "Dab"; wait: true },
        MoveTo { target: ladybird; arc: 40; seconds: 0.7 },
        Trigger { target: ladybird; name: "Idle" }
    ]
    finale: [
        PlaySound { sound: "Sounds/sparkle" },
        MoveTo { target: easel; by: Qt.point(0, -24); seconds: 0.2 },
        CallMethod { target: paint; method: "Play" },
        MoveTo { target: easel; easing.type: Easing.OutBounce }
    ]

    props: [
        Picture {
            id: easel

            x: 746; y: scene.ledge - 334; width: 260
            source: "easel.svg"

            Item {
                id: canvas

                x: 20; y: 42; width: 220; height: 200

                Repeater {
                    model: 4

                    Picture {
                        required property int index

                        anchors.fill: parent
                        source: scene.painting + "painting-" + (index + 1) + ".svg"
                        fillAmount: scene.wordsCopied * 4 >= (index + 1) * Math.max(1, scene.game.wordsSize) ? 1 : 0

                        Behavior on fillAmount { NumberAnimation { duration: 700 } }
                    }
                }
                Splash { id: paint; anchors.centerIn: parent; colors: ["#ee5552", "#f5c842", "#3f9fd8", "#e875b0"] }
            }
            Picture { x: 65; y: 278; width: 130; source: "paints.svg" }
        },
        Ladybird {
            id: ladybird

            x: 8; y: scene.ledge - 168; height: 176
            talking: scene.speaking

            Picture {
                id: brush

                x: 176; y: 78; width: 84
                source: "brush.svg"

                ClipAnimator {
                    Clip { name: "Dab"; length: 0.7; Motion { origin: Qt.point(0, 1); rotation: [0, 30, -20, 0]; cycles: 3 } }
                }
            }
        }
    ]
}
