pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// With each word that is made whole, the little giraffe's neck grows to the next sprig up the tree.
GameScene {
    id: scene

    property bool flipped: false

    place: "savannah"
    mood: "sunset"
    backdrop.sun: false
    backdrop.dressed: false
    tune: "savannah"

    SplitUnscrambleGiraffeNeckActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        property int totalRounds

        activity: activity
        hero: giraffe
        roundCount: totalRounds
        finale: CallMethod { target: hearts; method: "Play" }
    }

    HalfWordLoop {
        id: loop

        property int reached
        property int eaten

        game: game
        answers: leaves.children
        flipped: scene.flipped
        reward: JoinHalves { word: word }
        payoff: [
            PlaySound { sound: "Sounds/slide-up" },
            Trigger { target: giraffe; name: "Open" },
            Count { variable: "reached" },
            Wait { seconds: 0.9 },
            Trigger { target: giraffe; name: "Eat" },
            Wait { seconds: 0.3 },
            Count { variable: "eaten" },
            PlaySound { sound: "Sounds/munch" },
            CallMethod { target: crumbs; method: "Play" },
            Wait { seconds: 1.1 }
        ]
    }

    component Leaf: Answer {
        x: 206 * place; width: 204; height: 180
        art: Qt.resolvedUrl("leaf.svg")
        tile.width: 144; tile.height: 98
        tileOffset: 0
        letterSize: 68
    }

    Stage {
        Prop { kind: "acacia"; across: 0; offset: -190; lift: 190; height: 330; color: scene.backdrop.light }
        Prop { kind: "baobab"; across: 1; offset: 170; lift: 190; height: 320; color: scene.backdrop.light }
        Prop { kind: "rocks"; across: 1; offset: 90; lift: 10; height: 80; color: scene.backdrop.light }
        Picture { x: 250; y: 0; width: 800; source: "tree.svg" }

        Repeater {
            model: game.totalRounds

            Picture {
                required property int index

                x: 204; y: 416 - giraffe.reach * (index + 1) / game.totalRounds; width: 120
                scale: index < loop.eaten ? 0 : 1
                transformOrigin: Item.Right
                source: "sprig.svg"

                Behavior on scale { NumberAnimation { duration: 250 } }
            }
        }

        Giraffe {
            id: giraffe

            // How far the head rises in the whole game, and the "Stretch" that takes it there.
            readonly property real reach: 270
            readonly property real fullStretch: reach / (height * 400 / 640)
            property real stretch: fullStretch * loop.reached / Math.max(game.totalRounds, 1)

            x: 14; y: 350; height: 370
            hat: scene.flipped ? "sun" : ""
            talking: scene.speaking
            onStretchChanged: animator.SetFloat("Stretch", stretch)

            Behavior on stretch { NumberAnimation { duration: 800; easing.type: Easing.OutBack } }

            Splash { id: crumbs; parent: giraffe.mouth; anchors.centerIn: parent; colors: ["#6cba60", "#8fd06c", "#ffb3cf"] }
            Hearts { id: hearts; parent: giraffe.mouth; anchors.centerIn: parent }
        }

        Picture {
            x: 456; y: 144; width: 500; source: "sign.svg"

            HalfWord { id: word; x: 58; y: 94; graph: loop }
        }

        Item {
            id: leaves

            x: 388; y: 510

            Leaf {}
            Leaf { y: 30 }
            Leaf {}
        }
    }
}
