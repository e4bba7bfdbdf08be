pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// The spider lowers a packet of seeds with a word on it. Sown in the pot with the same spelling, it comes up as a flower.
GameScene {
    id: scene

    property url binArt: Qt.resolvedUrl("pot.svg")
    property url sprout: Qt.resolvedUrl("bloom.svg")
    property alias packetArt: packet.art
    property alias hat: spider.hat

    place: "meadow"
    backdrop.sun: false
    tune: "garden"

    GroupSortingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    RecapGame {
        id: game

        property var repeatSingleWordAudio
        property var repeatMultipleWordsAudio
        property real groupsAudioTime
        property real sayItAudioTime
        property var groups

        activity: activity
        hero: spider
        recapOneAudio: repeatSingleWordAudio
        recapMoreAudio: repeatMultipleWordsAudio
        opening: [
            GetProperty { target: bins.children; name: "group"; storeResult: "groups" },
            SetProperty { target: activity; name: "sortGroupBehaviours"; value: game.groups }
        ]
        startRound: [
            CallMethod { target: activity; method: "StartRound"; args: game.round },
            Trigger { target: bins.children; name: "Squash" }
        ]
        countMisses: GetProperty { target: activity; name: "repeatWordsRemaining"; storeResult: "wordsToRecap" }
        introduction: [
            Wait { seconds: game.groupsAudioTime },
            Trigger { target: bins.children; name: "Squash" },
            Wait { seconds: game.sayItAudioTime },
            Trigger { target: packet; name: "Right" }
        ]
        finale: Trigger { target: bins.children; name: "Squash" }
    }

    AwaitLoop {
        id: loop

        property string word
        property var wordAudio
        property var bin

        game: game
        correctWord: word
        prompt: wordAudio
        afterDeal: [
            MoveTo { target: packet; seconds: 0 },
            SetProperty { target: packet; name: "shown"; value: true },
            PlaySound { sound: "Sounds/bubble" },
            Wait { seconds: 0.45 }
        ]
        mishap: [
            GetProperty { target: activity; name: "clickedBin"; storeResult: "bin" },
            Trigger { target: loop.bin; name: "Shake" },
            Wait { seconds: 0.9 },
            CallMethod { target: activity; method: "ResetIncorrectGroup" }
        ]
        reward: [
            GetProperty { target: activity; name: "clickedBin"; storeResult: "bin" },
            Say { clip: loop.wordAudio; wait: false },
            MoveTo { target: packet; destination: loop.bin; by: Qt.point(0, -150); arc: 60; seconds: 0.55 },
            SetProperty { target: packet; name: "shown"; value: false },
            PlaySound { sound: "Sounds/drop" },
            Trigger { target: loop.bin; name: "Squash" },
            Wait { seconds: 0.3 }
        ]
        payoff: [
            PlaySound { sound: "Sounds/slide-up" },
            Trigger { target: spider; name: "Happy" },
            Wait { seconds: 1 }
        ]
    }

    component Slot: Bin { art: scene.binArt; sprout: scene.sprout; interactable: loop.asking }

    Stage {
        Rectangle { x: 224; y: -200; width: 3; height: 340; color: "white" }
        Spider { id: spider; x: 110; y: 112; height: 170; initial: "Dangle"; shadow: false; talking: scene.speaking }

        Answer {
            id: packet

            x: 352; y: 116; width: 320; height: 170
            art: Qt.resolvedUrl("packet.svg")
            text: loop.word
            tileOffset: 9
            tile.width: 236
            tile.height: 106
            letterSize: 76
        }

        Row {
            id: bins

            x: (parent.width - width) / 2; y: 432
            spacing: 70
            scale: Math.min(1, 1000 / Math.max(1, width))
            transformOrigin: Item.Bottom

            Slot {} Slot {} Slot {} Slot {}
        }
    }
}
