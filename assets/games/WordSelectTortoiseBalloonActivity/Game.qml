pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The tortoise has floated away in a basket. Every balloon that is popped brings it a little nearer the ground.
GameScene {
    id: scene

    place: "meadow"
    mood: "morning"
    backdrop.sunAcross: 0.12
    tune: "garden"

    WordSelectTortoiseBalloonActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        activity: activity
        hero: tortoise
        finale: CallMethod { target: dust; method: "Play" }
    }

    PickLoop {
        id: loop

        game: game
        answers: balloons.children
        payoff: [
            MoveTo { target: shreds; destination: loop.picked; seconds: 0 },
            CallMethod { target: shreds; method: "Play" },
            PlaySound { sound: "Sounds/pop" },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            Trigger { target: tortoise; name: "Surprise" },
            MoveTo {
                target: airship; by: Qt.point(0, 96 * loop.finishedRounds / Math.max(1, game.wordsSize))
                seconds: 0.9; easing.type: Easing.OutBack
            },
            Trigger { target: tortoise; name: "Wave"; wait: true }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its
    // balloon, so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(balloons.children, balloon => balloon.fittingSize))

    component Balloon: Answer {
        id: balloon

        // From its knot to the rim of the basket.
        readonly property point reach: Qt.point(0.86 * (balloons.width / 2 - x - width / 2), 418 - y - height)

        width: 184; height: 224
        tileOffset: -14
        letterSize: scene.letterSize
        measuresFit: true
        lively: false

        Rectangle {
            x: balloon.width / 2 - 1; y: balloon.height - 4
            width: 3; height: Math.hypot(balloon.reach.x, balloon.reach.y)
            transformOrigin: Item.Top
            rotation: -Math.atan2(balloon.reach.x, balloon.reach.y) * 180 / Math.PI
            antialiasing: true
            color: "#8a7a6a"
        }
    }

    Stage {
        Prop { kind: "rainbow"; lift: 300; height: 300; opacity: 0.55 }
        Picture { x: 392; y: 712; width: 240; source: "shadow.svg" }
        Puff { id: dust; x: 412; y: 720; width: 200 }

        SceneObject {
            id: airship

            y: 116; width: parent.width; height: 520

            Row {
                id: balloons

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Balloon { y: 34; art: Qt.resolvedUrl("balloon-red.svg") }
                Balloon { art: Qt.resolvedUrl("balloon-yellow.svg") }
                Balloon { y: 8; art: Qt.resolvedUrl("balloon-blue.svg") }
                Balloon { y: 30; art: Qt.resolvedUrl("balloon-purple.svg") }
                Balloon { y: 50; art: Qt.resolvedUrl("balloon-green.svg") }
            }
            Tortoise { id: tortoise; x: 400; y: 290; height: 170; shadow: false; talking: scene.speaking }
            Picture { x: 382; y: 408; width: 260; source: "basket.svg" }
            Confetti { id: shreds; count: 30; speed: 700 }
            ClipAnimator {
                Clip { name: "Idle"; length: 4; loop: true; frameRate: 15; Motion { y: [0, -10, 0] } }
            }
        }
    }
}
