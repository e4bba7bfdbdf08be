import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The ladybird sits on a leaf seesaw with a letter. The matching acorn tips it, and sends her looping through the air.
GameScene {
    id: scene

    place: "meadow"
    backdrop.dressed: false
    backdrop.sunAcross: 0.2
    tune: "home"

    SlideLadybirdSeesawActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: ladybird }

    DragPickLoop {
        id: loop

        property string firstLetter
        property var firstLetterAudio
        property bool tipped

        game: game
        answers: acorns.children
        zones: seat
        shuffle: true
        wanted: firstLetter
        missedWord: firstLetter
        prompt: firstLetterAudio
        reward: MoveTo { target: loop.picked; destination: seat; seconds: 0.18 }
        payoff: [
            // Its twin on the plank takes over, and rides down.
            SetProperty { target: loop.picked; name: "opacity"; value: 0 },
            SetVariable { variable: "tipped"; value: true },
            Wait { seconds: 0.15 },
            PlaySound { sound: "Sounds/boing" },
            CallMethod { target: dust; method: "Play" },
            Trigger { target: ladybird; name: "Fly" },
            Trigger { target: flight; name: "Loop"; wait: true },
            Trigger { target: ladybird; name: "Idle" },
            PlaySound { sound: "Sounds/bounce" },
            CallMethod { target: poof; method: "Play" },
            SetVariable { variable: "tipped"; value: false },
            Wait { seconds: 0.3 }
        ]
        afterRound: SetProperty { target: loop.picked; name: "opacity"; value: 1 }
    }

    component Acorn: Answer {
        width: 160; height: 170
        art: Qt.resolvedUrl("acorn.svg")
        tile.width: 104; tile.height: 108
        tileOffset: 17
        letterSize: 84
    }

    Stage {
        Prop { kind: "sunflower"; across: 0; offset: -130; lift: 150; height: 480 }
        Prop { kind: "tulip"; across: 0; offset: 30; lift: 180; height: 300 }
        Prop { kind: "daisy"; across: 1; offset: -20; lift: 176; height: 340 }
        Prop { kind: "tulip"; across: 1; offset: 150; lift: 140; height: 400; mirrored: true }
        Prop { kind: "grass"; across: 0; offset: 60; lift: 30; height: 130 }
        Prop { kind: "grass"; across: 1; offset: -70; lift: 20; height: 150; mirrored: true }

        Picture { x: 412; y: 452; width: 200; source: "toadstool.svg" }
        Puff { id: dust; x: 860; y: 550 }

        SceneObject {
            id: plank

            x: 122; y: 406; width: 780; height: 70
            rotation: loop.tipped ? 13 : -13

            Behavior on rotation { NumberAnimation { duration: 520; easing.type: Easing.OutBounce } }

            Picture { anchors.fill: parent; source: "plank.svg" }
            Acorn { x: 196; y: -144; text: loop.firstLetter; shown: true; lively: false }
            Acorn { x: 590; y: -144; text: loop.firstLetter; shown: true; lively: false; visible: loop.tipped }
            DropSpot {
                id: seat

                x: 580; y: -154; width: 180; height: 180
                radius: 60

                Picture { x: 20; y: 14; width: 140; source: "acorn.svg"; opacity: seat.open ? 0.4 : 0 }
                Puff { id: poof; anchors.centerIn: parent }
            }

            SceneObject {
                id: flight

                x: 6; y: -134; width: 195; height: 156

                Ladybird { id: ladybird; height: 156; shadow: false; talking: scene.speaking }
                ClipAnimator {
                    Clip {
                        name: "Loop"; length: 2
                        Motion {
                            x: [0, 40, 260, 440, 330, 150, 10, 0]; y: [0, -110, -130, -190, -270, -170, -80, 0]
                            rotation: [0, -20, 0, -80, -190, -290, -350, -360]
                        }
                    }
                }
            }
        }

        Row {
            id: acorns

            anchors.horizontalCenter: parent.horizontalCenter
            y: 590
            spacing: 56

            Acorn {}
            Acorn {}
            Acorn {}
        }
    }
}
