import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The ant carries a letter along a branch. Each leaf with its match joins it, and takes the ant a step nearer home.
GameScene {
    id: scene

    place: "forest"
    tune: "calm"

    WordSelectAntBranchActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        activity: activity
        hero: ant
        finale: CallMethod { target: hearts; method: "Play" }
    }

    PickLoop {
        id: loop

        property var wrongWordsArray
        property var wrongWordsAudioArray

        game: game
        answers: leaves.children
        afterDeal: SetProperty { target: card; name: "shown"; value: true }
        payoff: [
            PlaySound { sound: "Sounds/swish" },
            MoveTo { target: loop.picked; destination: card; by: Qt.point(160, -8); arc: 40; seconds: 0.5 },
            PlaySound { sound: "Sounds/snap" },
            Trigger { target: card; name: "Right" },
            Trigger { target: ant; name: "Happy"; wait: true },
            SetProperty { target: [card, loop.picked]; name: "shown"; value: false },
            Trigger { target: ant; name: "Walk" },
            MoveTo { target: walker; by: Qt.point(460 * loop.finishedRounds / Math.max(1, game.wordsSize), 0); seconds: 0.8 },
            Trigger { target: ant; name: "Idle" }
        ]
    }

    component Leaf: Answer {
        width: 180; height: 200
        art: Qt.resolvedUrl("leaf.svg")
        tile.width: 108; tile.height: 108
        tileOffset: 0
        letterSize: 78
    }

    Stage {
        Prop { kind: "mound"; across: 0.9; lift: 372; height: 190; Hearts { id: hearts; anchors.centerIn: parent } }

        Row {
            id: leaves

            anchors.horizontalCenter: parent.horizontalCenter
            y: 446
            spacing: 20

            Leaf {}
            Leaf { y: 6 }
            Leaf {}
            Leaf { y: 6 }
            Leaf {}
        }
        Picture { x: -388; y: 346; width: 1800; source: "branch.svg" }

        Item {
            id: walker

            x: 70; y: 146

            Ant { id: ant; height: 250; talking: scene.speaking }
            Answer {
                id: card

                x: 184; y: 60; width: 130; height: 130
                text: loop.correctWord
                tile.width: 124; tile.height: 130
                tileOffset: 0
                letterSize: 96
            }
        }
    }
}
