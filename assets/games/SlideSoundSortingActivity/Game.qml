pragma ComponentBehavior: Bound

import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Two boats wait at the pond's edge, each with a letter on its sail. A picture sails away in the boat of its first sound.
GameScene {
    id: scene

    place: "pond"
    backdrop.sun: false
    backdrop.dressed: false
    tune: "pond"

    SlideSoundSortingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: [leftBoat.captain, rightBoat.captain] }

    DragPickLoop {
        id: loop

        // Area 0 is the boat on the right.
        property int correctIndex
        property var areasAudio
        property url correctWordIcon
        property string leftLetter
        property string rightLetter
        property var areaClip
        property Item hold

        game: game
        answers: parcel
        zones: [rightBoat, leftBoat]
        texts: [correctWord]
        clips: [correctWordAudio]
        sprites: [correctWordIcon]
        // A miss counts against the letter that is being taught, whichever picture it was.
        missedWord: ""
        rightSpeech: [areaClip, correctWordAudio]
        wrongSpeech: areaClip
        mishap: Trigger { target: loop.zone; name: "Wrong" }
        reward: [
            GetProperty { target: loop.zone; name: "hold"; storeResult: "hold" },
            MoveTo { target: parcel; destination: loop.hold; seconds: 0.3 },
            SetProperty { target: loop.zone; name: "loaded"; value: true },
            SetProperty { target: parcel; name: "shown"; value: false }
        ]
        payoff: [
            PlaySound { sound: "Sounds/horn" },
            Trigger { target: game.hero; name: "Wave" },
            MoveTo {
                target: loop.zone; by: Qt.point((scene.width / 2 - 60) * (1 - 2 * loop.zoneIndex), 0)
                seconds: 1.6; easing.type: Easing.InCubic
            },
            SetProperty { target: loop.zone; name: "loaded"; value: false },
            PlaySound { sound: "Sounds/splash" },
            MoveTo { target: loop.zone; seconds: 0.9; easing.type: Easing.OutCubic }
        ]

        MachineState { name: "Ready"; next: "Name"; AwaitValue { value: game.introduced } }
        MachineState {
            name: "Name"; next: "Ask"
            ForEach {
                array: [1, 0]; storeElement: "zoneIndex"
                ArrayGet { array: loop.zones; index: loop.zoneIndex; storeResult: "zone" }
                ArrayGet { array: loop.areasAudio; index: loop.zoneIndex; storeResult: "areaClip" }
                Trigger { target: loop.zone; name: "Sound" }
                Say { clip: loop.areaClip }
                Wait { seconds: 0.45 }
            }
            Trigger { target: parcel; name: "Sound" }
        }
        MachineState {
            name: "Judge"
            ArrayGet { array: loop.areasAudio; index: loop.zoneIndex; storeResult: "areaClip" }
            CompareNumbers { a: loop.zoneIndex; b: loop.correctIndex; equal: "Right"; different: "Wrong" }
        }
    }

    component Ferry: Boat {
        y: 112
        cargo: loop.correctWordIcon
        cargoText: loop.correctWord
        captain.talking: scene.speaking
    }

    Stage {
        Prop { kind: "sun"; across: 0.5; lift: 420; height: 220 }
        Prop { kind: "reeds"; across: 0; offset: -50; lift: 150; height: 200 }
        Prop { kind: "reeds"; across: 1; offset: 60; lift: 150; height: 220; mirrored: true }

        Ferry { id: leftBoat; x: 28; paint: "red"; letter: loop.leftLetter; facesLeft: true; captain.hat: "pirate" }
        Ferry { id: rightBoat; x: 616; paint: "purple"; letter: loop.rightLetter; captain.hat: "cap" }

        Prop { kind: "flowers"; across: 0.12; lift: 30; height: 100 }
        Prop { kind: "rocks"; across: 0.88; lift: 36; height: 70 }
        Picture { x: 352; y: 560; width: 320; source: "jetty.svg" }
        Answer { id: parcel; x: 416; y: 556; tile.height: 176; tileOffset: 0 }
    }
}
