pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Crates ride the conveyor. The rhino catches the right one on its horn, tosses it into the wagon beside the rest of the
// word, and hauls the word away.
GameScene {
    id: scene

    readonly property list<Item> crates: [first, second, third]

    place: "road"
    backdrop.sun: false
    tune: "road"

    RhinoCatchActivity {
        id: activity

        game: game; loop: loop; backgroundAudio: scene.music
        fallingObjects: conveyor
        screenWord: load
    }
    RhinoCatchOnScreenWord { id: load; answerText: onset.tile.label; questionText: rime.tile.label }
    RhinoCatchObjects {
        id: conveyor

        fallingObjects: [
            RhinoCatchObjectData { container: first; button: first; text: first.tile.label },
            RhinoCatchObjectData { container: second; button: second; text: second.tile.label },
            RhinoCatchObjectData { container: third; button: third; text: third.tile.label }
        ]
        spawnTransform: start
        despawnTransform: end
        minPositionTransformToInteract: line
        showCorrectElementTransform: gap
        spawnDelayBetweenElements: 1.7
        movementSpeed: 140
    }

    PlainGame { id: game; activity: activity; hero: rhino }

    AwaitLoop {
        id: loop

        property var questionAudio
        property Answer picked
        property int pickedIndex
        property bool hauling

        game: game
        prompt: questionAudio
        missedWord: correctWord + rime.tile.text
        listening: [
            CallMethod { target: conveyor; method: "ResetFallingObjects" },
            MoveTo { target: scene.crates; seconds: 0 },
            SetProperty { target: scene.crates; name: "shown"; value: true },
            CallMethod { target: conveyor; method: "ResetFallingObjectsAndContinue" }
        ]
        mishap: [
            FindPicked {},
            Trigger { target: loop.picked; name: "Wrong"; wait: true },
            SetProperty { target: scene.crates; name: "shown"; value: false },
            Wait { seconds: 0.3 }
        ]
        reward: [
            FindPicked {},
            Trigger { target: loop.picked; name: "Right" },
            MoveTo { target: loop.picked; destination: horn; arc: 60; seconds: 0.5 },
            PlaySound { sound: "Sounds/boing" },
            Trigger { target: rhino; name: "Hop" },
            MoveTo { target: loop.picked; destination: gap; arc: 190; seconds: 0.65 },
            PlaySound { sound: "Sounds/thud" },
            SetProperty { target: onset.tile; name: "text"; value: loop.correctWord },
            SetProperty { target: loop.picked; name: "visible"; value: false },
            SetProperty { target: scene.crates; name: "shown"; value: false },
            Trigger { target: [onset, rime]; name: "Right" },
            Say { clip: loop.questionAudio },
            CallMethod { target: conveyor; method: "ResetFallingObjects" }
        ]
        payoff: [
            PlaySound { sound: "Sounds/horn" },
            Trigger { target: rhino; name: "Walk" },
            SetVariable { variable: "hauling"; value: true },
            MoveTo { target: team; by: Qt.point(1260, 0); seconds: 1.7; easing.type: Easing.InQuad },
            CallMethod { target: load; method: "Clear" },
            MoveTo { target: team; by: Qt.point(-1320, 0); seconds: 0 },
            MoveTo { target: team; seconds: 1.3; easing.type: Easing.OutQuad },
            SetVariable { variable: "hauling"; value: false },
            Trigger { target: rhino; name: "Idle" }
        ]
    }

    component FindPicked: InTurn {
        ArrayFind { array: [first.tile.text, second.tile.text, third.tile.text]; value: loop.selectedWord; storeResult: "pickedIndex" }
        ArrayGet { array: scene.crates; index: loop.pickedIndex; storeResult: "picked" }
    }

    component Crate: Answer {
        width: 164; height: 140
        art: Qt.resolvedUrl("crate.svg")
        tile.width: 136; tile.height: 104; tile.visible: true
        tileOffset: 0
        letterSize: 72
        lively: false
    }

    component Wheel: Picture {
        id: wheel

        property bool turning

        source: "wheel.svg"

        RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; paused: !wheel.turning }
    }

    Stage {
        Picture { x: 132; y: 330; width: 760; source: "belt.svg" }
        Repeater {
            model: 8

            Wheel { required property int index; x: 198 + 85 * index; y: 341; width: 34; turning: !conveyor.paused }
        }

        SceneObject { id: start; x: 80; y: 260 }
        SceneObject { id: line; x: 250; y: 260 }
        SceneObject { id: end; x: 944; y: 260 }
        Crate { id: first }
        Crate { id: second }
        Crate { id: third }
        Picture { x: 2; y: 128; width: 190; blocksInput: true; source: "housing.svg" }
        Picture { x: 832; y: 128; width: 190; blocksInput: true; localScale: Qt.vector3d(-1, 1, 1); source: "housing.svg" }

        SceneObject {
            id: team

            x: 146; y: 450; width: 790; height: 240

            Picture { y: 150; width: 500; source: "wagon.svg" }
            Wheel { x: 40; y: 160; width: 76; turning: loop.hauling }
            Wheel { x: 284; y: 160; width: 76; turning: loop.hauling }
            TileSlot { id: gap; x: 34; y: 10; width: 164; height: 140; radius: 14 }
            Crate { id: onset; x: 34; y: 10; shown: true; visible: tile.text !== "" }
            Crate { id: rime; x: 202; y: 10; shown: tile.text !== "" }
            Rhino { id: rhino; x: 466; height: 240; hat: "builder"; talking: scene.speaking }
            Item { id: horn; x: 750; y: -20 }
        }
    }
}
