pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// Beach balls lie on the sand. The giraffe heads the right one through the hoop, and a new ball takes its place.
GameScene {
    id: scene

    place: "beach"
    backdrop.sunAcross: 0.22
    tune: "party"

    WordSelectGiraffeBallsActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: giraffe }

    PickLoop {
        id: loop

        game: game
        answers: balls.children
        keepBoard: true
        payoff: [
            PlaySound { sound: "Sounds/bounce" },
            MoveTo { target: loop.picked; destination: giraffe.head; by: Qt.point(30, -50); arc: 130; seconds: 0.55 },
            PlaySound { sound: "Sounds/boing" },
            Trigger { target: giraffe; name: "Hop" },
            Trigger { target: loop.picked; name: "Fly" },
            MoveTo { target: loop.picked; destination: ring; arc: 40; seconds: 0.7; easing.type: Easing.Linear },
            PlaySound { sound: "Sounds/swish" },
            CallMethod { target: ring; method: "Play" },
            MoveTo { target: loop.picked; destination: ring; by: Qt.point(0, 150); seconds: 0.25 },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            Trigger { target: giraffe; name: "Happy"; wait: true }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its
    // ball, so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(balls.children, ball => ball.fittingSize))

    component Ball: Answer {
        id: ball

        width: 180; height: 180
        tileOffset: 2
        letterSize: scene.letterSize
        measuresFit: true
        clips: Clip { name: "Fly"; length: 1.3; Motion { target: ball.body; rotation: [0, 360, 540]; scale: [1, 0.62, 0.62, 0.62] } }
    }

    Stage {
        Picture { x: 740; y: 150; width: 220; source: "hoop.svg" }
        Confetti { id: ring; x: 820; y: 244; count: 26; speed: 520 }
        Picture { x: 240; y: 660; width: 790; height: 90; preserveAspect: false; source: "towel.svg" }
        Giraffe { id: giraffe; x: -6; y: 250; height: 470; hat: "cap"; talking: scene.speaking }

        Row {
            id: balls

            x: 636 - width / 2; y: 530
            spacing: 8

            Ball { art: Qt.resolvedUrl("ball-red.svg") }
            Ball { y: 14; art: Qt.resolvedUrl("ball-blue.svg") }
            Ball { art: Qt.resolvedUrl("ball-green.svg") }
            Ball { y: 14; art: Qt.resolvedUrl("ball-red.svg") }
        }
    }
}
