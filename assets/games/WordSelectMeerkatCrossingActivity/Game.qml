import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Half a word makes half a bridge. The plank with its other half floats by, and then the meerkat can cross the river.
GameScene {
    id: scene

    place: "meadow"
    backdrop.dressed: false
    backdrop.sun: false
    tune: "pond"

    WordSelectMeerkatCrossingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: meerkat }

    DragPickLoop {
        id: loop

        property int correctAnswerIndex
        property bool isQuestionOnLeft
        property string questionLetters
        property var questionAudio
        property var answersArray
        property var answersAudioArray
        // 0 on the left bank, 1 on the right.
        property int bank

        game: game
        answers: planks.children
        zones: gap
        texts: answersArray
        clips: answersAudioArray
        rightSpeech: correctWordAudio
        beforeDeal: ArrayGet { array: loop.answersArray; index: loop.correctAnswerIndex; storeResult: "wanted" }
        afterDeal: SetProperty { target: question; name: "shown"; value: true }
        reward: [
            MoveTo { target: loop.picked; destination: gap; seconds: 0.15 },
            PlaySound { sound: "Sounds/snap" }
        ]
        payoff: [
            Count { variable: "bank"; modulo: 2 },
            Trigger { target: meerkat; name: "Walk" },
            MoveTo { target: meerkat; by: Qt.point(620 * loop.bank, 0); seconds: 1.9 },
            Trigger { target: meerkat; name: "Idle" },
            SetProperty { target: meerkat; name: "mirrored"; value: loop.bank },
            Wait { seconds: 0.1 },
            Trigger { target: meerkat; name: "Hop"; wait: true },
            SetProperty { target: question; name: "shown"; value: false }
        ]
    }

    component Plank: Answer {
        width: 210; height: 124
        art: Qt.resolvedUrl("plank.svg")
        tile.width: 164; tile.height: 100
        tileOffset: -3
        letterSize: 72
        lively: false
    }

    Stage {
        Rectangle { x: 200; y: 400; width: 624; height: 170; color: "#b4e5f6" }
        Prop { kind: "tree"; across: 0; offset: -84; lift: 424; height: 200 }
        Prop { kind: "blossomTree"; across: 1; offset: 84; lift: 424; height: 196 }
        Picture { x: -392; y: 322; width: 700; height: 260; preserveAspect: false; source: "bank.svg" }
        Picture {
            x: 716; y: 322; width: 700; height: 260
            preserveAspect: false; localScale: Qt.vector3d(-1, 1, 1); source: "bank.svg"
        }
        Picture { x: -388; y: 520; width: 1800; source: "../common/art/river.svg" }
        Prop { kind: "reeds"; across: 0; offset: -60; lift: 190; height: 170 }
        Prop { kind: "reeds"; across: 1; offset: 70; lift: 196; height: 150 }
        Picture { x: 272; y: 212; width: 480; source: "ropes.svg" }

        Plank { id: question; x: loop.isQuestionOnLeft ? 302 : 512; y: 330; text: loop.questionLetters }
        DropSpot { id: gap; x: 814 - question.x; y: 330; width: 210; height: 124; radius: 16 }

        Meerkat { id: meerkat; x: 136; y: 126; height: 214; sortingOrder: 20; shadow: false; talking: scene.speaking }

        Row {
            id: planks

            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            spacing: 30

            Plank {}
            Plank { y: 18 }
            Plank {}
            Plank { y: 18 }
        }
    }
}
