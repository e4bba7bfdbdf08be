pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Two jigsaw pieces make a word, and each word uncovers more of the picture on the meerkat's easel.
GameScene {
    id: scene

    property bool flipped: false
    // Where the picture is set, and who is in it.
    property alias picturePlace: view.place
    property alias sitters: sitters.data

    place: "savannah"
    mood: "morning"
    backdrop.sun: false
    tune: "calm"

    PuzzleMeerkatMatchingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: [meerkat, pup]; finale: CallMethod { target: confetti; method: "Play" } }

    HalfWordLoop {
        id: loop

        // The share of the picture that has been won.
        property real uncovered

        game: game
        answers: pieces.children
        flipped: scene.flipped
        afterDeal: SetProperty { target: given; name: "shown"; value: true }
        reward: [
            MoveTo { target: loop.picked; destination: gap; seconds: 0.15 },
            PlaySound { sound: "Sounds/snap" },
            Trigger { target: given; name: "Right" }
        ]
        payoff: [
            PlaySound { sound: "Sounds/sparkle" },
            SetVariable { variable: "uncovered"; value: loop.finishedRounds / game.roundCount },
            Trigger { target: pup; name: "Hop" },
            Trigger { target: meerkat; name: "Happy"; wait: true },
            SetProperty { target: given; name: "shown"; value: false }
        ]

        MachineState {
            name: "Ask"; together: true
            SetProperty { target: loop.offered; name: "canDrag"; value: true }
            Prompt { clip: loop.prompt; preface: loop.preface }
            AwaitDrop { target: loop.offered; zones: gap; storeObject: "picked"; storeIndex: "pickedOffer"; answered: "Answered" }
        }
    }

    component Piece: Answer {
        property bool isEnd: scene.flipped

        width: 230; height: 136
        art: Qt.resolvedUrl(isEnd ? "piece-end.svg" : "piece-start.svg")
        tile.width: 152; tile.height: 100
        tile.anchors.horizontalCenterOffset: isEnd ? 15 : -22
        tileOffset: -2
        letterSize: 70
        lively: false
    }

    Stage {
        Picture { x: 232; y: 116; width: 560; source: "easel.svg" }

        SceneObject {
            x: 320; y: 134; width: 384; height: 244

            Item {
                anchors.fill: parent
                clip: true

                Backdrop { id: view; anchors.fill: parent; place: "beach" }
                Item {
                    id: sitters

                    anchors.fill: parent

                    Crocodile { x: 70; y: 76; height: 150; hat: "sun"; visible: !scene.flipped }
                    Tortoise { x: 220; y: 146; height: 84; mirrored: true; hat: "pirate"; visible: !scene.flipped }
                }
            }
            // Last to first, so that each tab lies over its neighbour.
            Repeater {
                model: [3, 2, 1, 0]

                Item {
                    id: cover

                    required property int modelData
                    readonly property bool isOff: modelData + 1 <= loop.uncovered * 4

                    x: 192 * (modelData % 2) - 2; y: 122 * Math.floor(modelData / 2) - 2
                    width: 196; height: 126

                    Item {
                        anchors.fill: parent
                        clip: cover.modelData % 2 === 1
                        scale: cover.isOff ? 0 : 1
                        rotation: 120 * (1 - scale)

                        Behavior on scale { NumberAnimation { duration: 700; easing.type: Easing.InBack } }

                        Picture { width: 226; source: "cover.svg" }
                    }
                    Sparkles { anchors.centerIn: parent; when: cover.isOff }
                }
            }
            Confetti { id: confetti; anchors.centerIn: parent }
        }

        DropSpot {
            id: gap

            x: scene.flipped ? 492 : 314; y: 406; width: 230; height: 136
            radius: 16

            Picture { anchors.fill: parent; z: -1; opacity: 0.35; source: scene.flipped ? "piece-end.svg" : "piece-start.svg" }
        }
        Piece { id: given; x: 806 - gap.x; y: 406; isEnd: !scene.flipped; text: loop.given }

        Meerkat { id: meerkat; x: scene.flipped ? 810 : 30; y: 300; height: 300; mirrored: scene.flipped; talking: scene.speaking }
        Meerkat { id: pup; x: scene.flipped ? 100 : 830; y: 440; height: 160; mirrored: !scene.flipped; hat: "cap" }

        Row {
            id: pieces

            anchors.horizontalCenter: parent.horizontalCenter
            y: 620
            spacing: 14

            Piece {}
            Piece {}
            Piece {}
            Piece {}
        }
    }
}
