pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// The ant's train pulls in with some of its wagons empty. When the tiles have been loaded to spell the word, it steams
// away.
GameScene {
    id: scene

    property alias engine: engine.source
    property url wagon: Qt.resolvedUrl("wagon.svg")
    property alias hasTrack: track.visible
    property alias hat: ant.hat

    place: "meadow"
    backdrop.sun: false
    backdrop.clouds: false
    tune: "road"

    UnscrambleActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    RecapGame {
        id: game

        property int totalRounds
        property bool isCatSceneVersion
        property real doneAudioTime
        property real sayItAudioTime

        activity: activity
        hero: ant
        rounds: totalRounds
        wordsToRecap: wordsSize - currentWordIndex
        startRound: CallMethod { target: activity; method: "StartRound"; args: game.round + 1 }
        countMisses: Unless {
            value: game.isInRecap
            CallMethod { target: activity; method: "StartRecap" }
            SetVariable { variable: "currentWordIndex"; value: 0 }
        }
        introduction: [
            Wait { seconds: game.doneAudioTime },
            Trigger { target: loop.unfilled; name: "Hop" },
            Wait { seconds: game.sayItAudioTime },
            Trigger { target: ant; name: "Hop" }
        ]
        finale: [
            SetProperty { target: loop.word; name: "shown"; value: true },
            MoveTo { target: train; by: Qt.point(-train.journey, 0); seconds: 0 },
            PlaySound { sound: "Sounds/horn" },
            MoveTo { target: train; seconds: 1.1; easing.type: Easing.OutCubic },
            CallMethod { target: confetti; method: "Play" },
            Wait { seconds: 0.8 }
        ]
    }

    DragFillLoop {
        id: loop

        property var correctWordArray
        property var correctWordPopupArray
        property var wordsArray
        property var wordsAudioArray

        game: game
        answers: tiles.children
        gaps: wagons.children
        texts: wordsArray
        parts: correctWordPopupArray
        pattern: correctWordArray
        afterDeal: [
            MoveTo { target: train; by: Qt.point(-train.journey, 0); seconds: 0 },
            PlaySound { sound: "Sounds/engine"; volume: 0.5 },
            MoveTo { target: train; seconds: 1.1; easing.type: Easing.OutCubic },
            CallMethod { target: steam; method: "Play" }
        ]
        mishap: CallMethod { target: activity; method: "AddRecapWordIndex"; args: game.currentWordIndex }
        payoff: [
            Trigger { target: ant; name: "Happy" },
            PlaySound { sound: "Sounds/horn" },
            CallMethod { target: steam; method: "Play" },
            Wait { seconds: 0.5 },
            CallMethod { target: steam; method: "Play" },
            MoveTo { target: train; by: Qt.point(train.journey, 0); seconds: 1.5; easing.type: Easing.InCubic }
        ]
    }

    component Wagon: Gap {
        slot.color: hovered ? "#fff3b0" : "#d05b4a80"

        Picture { x: -10; y: 118; z: -1; width: 144; source: scene.wagon }
    }
    component Cargo: Answer {
        id: cargo

        width: 132; height: 132
        tileOffset: 0
        letterSize: 76
        tile.width: 124
        tile.height: 128

        Picture {
            x: -16; y: 74; width: 164
            source: Qt.resolvedUrl("steam.svg")
            opacity: cargo.dragging || loop.picked === cargo && loop.activeState === "Right" ? 0 : 1
        }
    }

    Picture { id: track; y: parent.height - 86; width: parent.width; height: 40; crop: true; source: "track.svg" }

    Stage {
        Item {
            id: train

            readonly property real journey: (scene.width + width) / 2 + 40

            x: (parent.width - width) / 2; y: 446
            width: wagons.width + 260; height: 240
            opacity: loop.word ? 1 : 0
            scale: Math.min(1, 1000 / width)
            transformOrigin: Item.Bottom

            Row {
                id: wagons

                y: 22
                spacing: 20

                Wagon {} Wagon {} Wagon {} Wagon {} Wagon {} Wagon {}
            }
            Ant { id: ant; x: engine.x - 12; y: -52; height: 186; hat: "cap"; shadow: false; talking: scene.speaking }
            Picture { id: engine; x: wagons.width + 10; width: 250; source: "engine.svg" }
            Puff { id: steam; x: engine.x + 196; y: 20; direction: 90; spread: 70; gravity: -300; life: 0.9 }
            Confetti { id: confetti; anchors.centerIn: parent }
        }

        Row {
            id: tiles

            x: (parent.width - width) / 2; y: 156
            spacing: Math.min(40, 960 / (loop.dealt?.length ?? 1) - 132)

            Cargo {} Cargo { y: 30 } Cargo {} Cargo { y: 30 } Cargo {} Cargo { y: 30 } Cargo {}
        }
    }
}
