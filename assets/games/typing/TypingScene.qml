import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// What the typing games share: a ledge with the keyboard below it and, above it, the paper to type on, the word to copy
// and the sign that gives the verdict. A game adds its character and props, which stand on the ledge.
GameScene {
    id: scene

    readonly property int ledge: 462
    property alias wall: wall.source
    property alias paperArt: paper.source
    property alias hero: game.hero
    // Otherwise the word is shown only after a wrong try.
    property bool showsWord

    // Actions of the game's own. See TypeLoop.
    property alias afterDeal: ownDeal.actions
    property alias listening: loop.listening
    property alias payoff: loop.payoff
    property alias finale: ownFinale.actions

    readonly property alias game: game
    readonly property alias loop: loop
    readonly property alias paper: paper
    property alias props: props.data

    backdrop.anchors.bottomMargin: 200
    backdrop.sun: false

    TypeWordActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    RecapGame {
        id: game

        property var repeatSingleWordAudio
        property var repeatMultipleWordsAudio

        activity: activity
        recapOneAudio: repeatSingleWordAudio
        recapMoreAudio: repeatMultipleWordsAudio
        countMisses: GetProperty { target: activity; name: "repeatWordsRemaining"; storeResult: "wordsToRecap" }
        introduction: [
            Wait { seconds: loop.doneAudioTime },
            Trigger { target: keys.doneButton; name: "Point" },
            Wait { seconds: loop.sayItAudioTime },
            Trigger { target: card; name: "Squash" }
        ]
        finale: [
            CallMethod { target: keys.keyboard; method: "SetActive"; args: false },
            CallMethod { target: confetti; method: "Play" },
            InTurn { id: ownFinale }
        ]
    }

    TypeLoop {
        id: loop

        game: game
        field: field
        keyboard: keys.keyboard
        doneButton: keys.doneButton
        sign: sign
        afterDeal: [Trigger { target: card; name: "Squash" }, InTurn { id: ownDeal }]
        mishap: Trigger { target: paper; name: "Shake" }
    }

    Picture { id: wall; y: parent.height - height; width: parent.width; height: 312; crop: true; source: "planks.svg" }

    Stage {
        Item { id: props; anchors.fill: parent }

        Tile {
            id: card

            x: paper.x + (paper.width - width) / 2; y: 122
            width: 330; height: 124
            label.size: 88
            edge: Theme.yellow
            text: loop.word
            visible: scale > 0
            scale: scene.showsWord || loop.missed ? 1 : 0

            Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutQuad } }
            ClipAnimator { SquashClip {} }
        }

        Picture {
            id: paper

            x: 276; y: 266; width: 440; height: 186

            InputField {
                id: field

                x: 30; y: 22; width: 380; height: 140
                interactable: loop.asking
                characterLimit: 8
                horizontalAlignment: Qt.AlignHCenter
                color: Theme.ink
                font.family: Theme.readingFont
                font.bold: true
                font.pixelSize: 88
                font.preferShaping: false
            }
            Picture {
                x: -38; y: -30; width: 92; height: 92
                source: "sign-write.svg"

                TypeWordSignBehaviour {
                    id: sign

                    defaultSprite: Qt.resolvedUrl("sign-write.svg")
                    correctSprite: Qt.resolvedUrl("sign-right.svg")
                    incorrectSprite: Qt.resolvedUrl("sign-again.svg")
                }
            }
            Sparkles { anchors.centerIn: parent; when: loop.activeState === "Right" }
            ClipAnimator { ShakeClip {} }
        }

        LetterKeys { id: keys; x: (parent.width - width) / 2; y: 484; field: field; interactable: loop.asking }
        Confetti { id: confetti; x: 100; y: 700; width: 824; count: 90 }
    }
}
