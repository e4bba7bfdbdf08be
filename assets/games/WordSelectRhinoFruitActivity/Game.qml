pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// Words hang in a fruit tree. The one that is spoken drops into the hungry rhino's mouth.
GameScene {
    id: scene

    place: "savannah"
    backdrop.sunAcross: 0.17
    tune: "savannah"

    WordSelectActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        activity: activity
        hero: rhino
        finale: CallMethod { target: hearts; method: "Play" }
    }

    PickLoop {
        id: loop

        game: game
        answers: fruit.children
        payoff: [
            Trigger { target: rhino; name: "Open" },
            PlaySound { sound: "Sounds/slide-down" },
            MoveTo { target: loop.picked; destination: rhino.mouth; by: Qt.point(50, 0); arc: 60; seconds: 0.6 },
            Trigger { target: rhino; name: "Eat" },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            Wait { seconds: 0.2 },
            PlaySound { sound: "Sounds/munch" },
            CallMethod { target: juice; method: "Play" },
            Wait { seconds: 1.2 }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its
    // fruit, so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(fruit.children, piece => piece.fittingSize))

    component Fruit: Answer { letterSize: scene.letterSize; measuresFit: true }

    Stage {
        Picture { x: 204; y: -12; width: 820; source: "tree.svg" }

        Rhino {
            id: rhino

            x: 24; y: 420; height: 300
            talking: scene.speaking

            Splash { id: juice; parent: rhino.mouth; anchors.centerIn: parent; colors: ["#ffa132", "#ee5552", "#ffd940"] }
            Hearts { id: hearts; parent: rhino.head; anchors.centerIn: parent }
        }

        Row {
            id: fruit

            x: 608 - width / 2; y: 170
            spacing: 6

            Fruit { art: Qt.resolvedUrl("../common/art/apple.svg") }
            Fruit { y: 40; art: Qt.resolvedUrl("../common/art/orange.svg") }
            Fruit { art: Qt.resolvedUrl("../common/art/plum.svg") }
            Fruit { y: 40; art: Qt.resolvedUrl("../common/art/lemon.svg") }
        }
    }
}
