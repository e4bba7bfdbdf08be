import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Three pictures have caught in the spider's web. It reels in the two that have the sound, and the web turns to a rainbow.
GameScene {
    id: scene

    place: "forest"
    mood: "night"
    tune: "calm"

    MultiSelectActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        activity: activity
        hero: spider
        finale: SetVariable { variable: "loop.glowing"; value: true }
    }

    PickLoop {
        id: loop

        // The first picture is the one without the sound.
        property var iconsArray
        property var iconsAudioArray
        property var answerPhonemeAudio
        property Answer named
        property var namedClip
        property Item hook
        property bool glowing

        game: game
        answers: drops.children
        clips: iconsAudioArray
        sprites: iconsArray
        shuffle: true
        prompt: [Assets.url("Voice/find-the-sound"), answerPhonemeAudio]
        beforeDeal: [
            ArrayLength { array: loop.iconsArray; storeResult: "picksARound" },
            Count { variable: "picksARound"; amount: -1 }
        ]
        reward: [
            Wait { seconds: 0.5 },
            ArrayGet { array: [leftHook, rightHook]; index: loop.picksMade - 1; storeResult: "hook" },
            Trigger { target: spider; name: "Hop" },
            PlaySound { sound: "Sounds/slide-up" },
            MoveTo { target: loop.picked; destination: loop.hook; seconds: 0.6; easing.type: Easing.OutBack }
        ]
        payoff: [
            SetVariable { variable: "glowing"; value: true },
            PlaySound { sound: "Sounds/sparkle" },
            Trigger { target: spider; name: "Happy" },
            MoveTo { target: spider; by: Qt.point(0, 90); seconds: 0.45 },
            PlaySound { sound: "Sounds/boing" },
            MoveTo { target: spider; seconds: 1.2; easing.type: Easing.OutElastic },
            Wait { seconds: 0.3 },
            SetVariable { variable: "glowing"; value: false }
        ]

        MachineState { name: "Ready"; next: "Name"; AwaitValue { value: game.introduced } }
        MachineState {
            name: "Name"; next: "Ask"
            ForEach {
                array: loop.offered; storeElement: "named"
                GetProperty { target: loop.named; name: "clip"; storeResult: "namedClip" }
                Trigger { target: loop.named; name: "Sound" }
                Say { clip: loop.namedClip }
                Wait { seconds: 0.15 }
            }
        }
        MachineState {
            name: "Ask"; together: true; transitions: ({ Help: "Name" })
            Prompt { clip: loop.prompt; preface: loop.preface }
            SetVariable { variable: "preface" }
            AwaitTap { target: loop.offered; storeObject: "picked"; storeIndex: "pickedOffer"; answered: "Answered" }
        }
        MachineState { name: "Judge"; CompareNumbers { a: loop.pickedIndex; b: 0; equal: "Wrong"; different: "Right" } }
    }

    component Dewdrop: Answer {
        width: 236; height: 236
        art: Qt.resolvedUrl("dewdrop.svg")
        tile.height: 164
        tileOffset: 2
    }
    // An empty loop of silk, which shows how many pictures are still to be found.
    component Hook: Rectangle {
        y: 136; width: 196; height: 196
        radius: 98
        color: "#30ffffff"
        border.color: "#c0ffffff"
        border.width: 5

        Rectangle { x: 96; y: -140; width: 4; height: 142; color: "#c0ffffff" }
        Star { anchors.centerIn: parent; size: 72; opacity: 0.6 }
    }

    Stage {
        Picture { x: -38; y: 40; width: 1100; source: "web.svg" }
        Picture {
            x: -38; y: 40; width: 1100
            source: "rainbow-web.svg"
            opacity: loop.glowing ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 350 } }
        }
        Twinkle { x: 60; y: 130; width: 904; height: 560; visible: loop.glowing }

        Hook { id: leftHook; x: 130 }
        Hook { id: rightHook; x: 698 }

        Spider {
            id: spider

            x: 512 - width / 2; y: 130; height: 210
            shadow: false
            initial: "Dangle"
            talking: scene.speaking

            Rectangle { x: parent.width / 2 - 2; y: -280; z: -1; width: 5; height: 330; color: "white" }
        }

        Row {
            id: drops

            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            spacing: 44

            Dewdrop {}
            Dewdrop { y: 60 }
            Dewdrop {}
        }
    }
}
