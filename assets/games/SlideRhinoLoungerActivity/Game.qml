pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The rhino is too comfortable to fetch its own fruit. It peeps from under its sunglasses as one is brought, spins the
// right one on its horn and swallows it.
GameScene {
    id: scene

    place: "beach"
    mood: "sunset"
    backdrop.dressed: false
    backdrop.sunAcross: 0.5
    tune: "calm"

    SlideRhinoLoungerActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    RhinoLoungerActiveFruitBlendValuesFromDistance { id: blend; animator: rhino.animator; referenceTransform: shade; shouldApplyY: true }

    PlainGame { id: game; activity: activity; hero: rhino }

    DragPickLoop {
        id: loop

        game: game
        answers: stand.children
        zones: lap
        keepBoard: true
        reward: [
            Trigger { target: loop.picked; name: "Shrink" },
            MoveTo { target: loop.picked; destination: rhino.mouth; by: Qt.point(56, -212); arc: 60; seconds: 0.45 }
        ]
        payoff: [
            PlaySound { sound: "Sounds/drumroll" },
            Trigger { target: loop.picked; name: "Spin" },
            Wait { seconds: 1 },
            Trigger { target: rhino; name: "Open" },
            PlaySound { sound: "Sounds/boing" },
            MoveTo { target: loop.picked; destination: rhino.mouth; arc: 200; seconds: 0.6 },
            SetProperty { target: loop.picked; name: "shown"; value: false },
            PlaySound { sound: "Sounds/gulp" },
            Trigger { target: rhino; name: "Eat" },
            CallMethod { target: hearts; method: "Play" },
            Wait { seconds: 1.2 }
        ]
        afterRound: CallMethod { target: blend; method: "UnsetActiveFruit" }
    }

    component Fruit: Answer {
        id: fruit

        width: 190; height: 190
        tileOffset: 24
        clips: [
            Clip { name: "Shrink"; length: 0.45; hold: true; Motion { target: fruit.body; scale: [1, 0.8] } },
            Clip {
                name: "Spin"; length: 1.9
                Motion { target: fruit.body; rotation: [0, 360, 900, 1080]; scale: [0.8, 0.8, 0.7, 0.3] }
                Motion { target: fruit.tile; opacity: [1, 0, 0]; times: [0, 0.08, 1] }
            }
        ]

        SceneObject {
            StateMachine {
                MachineState {
                    name: "Watch"; next: "Watch"
                    AwaitValue { value: fruit.pressed }
                    CallMethod { target: blend; method: "SetActiveFruit"; args: fruit }
                    AwaitValue { value: fruit.pressed; equals: false }
                }
            }
        }
    }

    Stage {
        Prop { kind: "palm"; across: 0; offset: -170; lift: 150; height: 470 }
        Prop { kind: "palm"; across: 1; offset: 170; lift: 160; height: 420; mirrored: true }
        Prop { id: shade; kind: "parasol"; across: 0; offset: 150; lift: 110; height: 440 }
        DropSpot { id: lap; x: 230; y: 340; width: 320; height: 320; radius: 160; hitMargin: 30 }
        Picture { x: 10; y: 556; width: 520; source: "lounger.svg" }

        Rhino {
            id: rhino

            x: 60; y: 372; height: 320
            shadow: false
            talking: scene.speaking
            clips: [
                Clip {
                    name: "Sprawl"; layer: 5; playing: true; hold: true; length: 0.01
                    Motion { bones: ["legFront", "legBack"]; rotation: 72 }
                    Motion { bones: ["armFront", "armBack"]; rotation: -76 }
                },
                Clip { blend: "x"; blendFrom: -0.4; blendTo: 0; Motion { target: sunglasses; y: [-48, 0] } }
            ]

            Attachment { bone: "brows"; Picture { id: sunglasses; x: -58; y: -26; width: 116; source: "sunglasses.svg" } }
            Hearts { id: hearts; parent: rhino.head; anchors.centerIn: parent }
        }

        Picture { x: 584; y: 262; width: 430; source: "stand.svg" }
        Grid {
            id: stand

            x: 607; y: 262
            columns: 2
            columnSpacing: 4; rowSpacing: 26

            Fruit { art: Qt.resolvedUrl("pineapple.svg") }
            Fruit { art: Qt.resolvedUrl("coconut.svg") }
            Fruit { art: Qt.resolvedUrl("mango.svg") }
            Fruit { art: Qt.resolvedUrl("../common/art/melon.svg") }
        }
    }
}
