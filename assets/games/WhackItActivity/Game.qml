pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// Meerkats pop up with words, hide, and pop up somewhere else. The bee bops the one who has the spoken word with a squeaky
// mallet. Being too slow is no mistake: the word always comes up again.
GameScene {
    id: scene

    property url holeBack: Qt.resolvedUrl("hole-back.svg")
    property url holeFront: Qt.resolvedUrl("hole-front.svg")
    property string hat

    place: "meadow"
    tune: "party"

    WordTimingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    RecapGame {
        id: game

        property var recapSingleWordAudio
        property var recapMultipleWordsAudio
        property real doneAudioTime

        activity: activity
        hero: bee
        recapOneAudio: recapSingleWordAudio
        recapMoreAudio: recapMultipleWordsAudio
        startRound: CallMethod { target: activity; method: "StartRound"; args: game.round }
        countMisses: GetProperty { target: activity; name: "recapWordsRemaining"; storeResult: "wordsToRecap" }
        introduction: Together {
            InTurn {
                Wait { seconds: 1.8 }
                SetProperty { target: loop.dealt; name: "shown"; value: false }
                Wait { seconds: 1.2 }
                SetProperty { target: loop.dealt; name: "shown"; value: true }
            }
            InTurn { Wait { seconds: game.doneAudioTime } Trigger { target: mallet; name: "Swing" } }
        }
        finale: [
            SetProperty { target: loop.holes; name: "text"; value: "" },
            SetProperty { target: loop.holes; name: "visible"; value: true },
            SetProperty { target: loop.holes; name: "shown"; value: true },
            GetProperty { target: loop.holes; name: "holder"; storeResult: "loop.holder" },
            Trigger { target: loop.holder; name: "Cheer" }
        ]
    }

    PickLoop {
        id: loop

        property var words
        property var wordAudio
        property real doneAudioTime
        property var holes: [first.target, second.target, third.target, fourth.target, fifth.target]
        property var holder

        game: game
        answers: holes
        texts: words
        prompt: wordAudio
        rightSpeech: wordAudio
        shuffle: true
        beforeDeal: ArrayShuffle { array: "holes" }
        mishap: CallMethod { target: activity; method: "HandleIncorrectWord" }
        reward: [
            GetProperty { target: loop.picked; name: "holder"; storeResult: "holder" },
            PlaySound { sound: "Sounds/buzz"; volume: 0.6 },
            MoveTo { target: bee; destination: loop.picked; by: Qt.point(-150, -160); seconds: 0.4 }
        ]
        payoff: [
            Trigger { target: mallet; name: "Swing" },
            Wait { seconds: 0.25 },
            PlaySound { sound: "Sounds/squeak" },
            CallMethod { target: stars; method: "Play" },
            Trigger { target: loop.picked; name: "Squash" },
            Trigger { target: loop.holder; name: "Happy" },
            Wait { seconds: 0.6 },
            MoveTo { target: bee; arc: 40; seconds: 0.6 }
        ]

        // The words stay up for a while after the prompt has been said.
        MachineState {
            name: "Ask"; together: true; transitions: ({ Help: "Ask" })
            AwaitTap { target: loop.offered; storeObject: "picked"; storeIndex: "pickedOffer"; answered: "Answered" }
            InTurn {
                Say { clip: loop.preface }
                SetVariable { variable: "preface" }
                Say { clip: loop.prompt }
                Wait { seconds: 4.5 }
                SendEvent { event: "Hide" }
            }
        }
        MachineState {
            name: "Hide"; next: "Deal"
            SetProperty { target: loop.dealt; name: "shown"; value: false }
            PlaySound { sound: "Sounds/slide-down"; volume: 0.5 }
            Wait { seconds: 0.9 }
            ArrayShuffle { array: "holes" }
        }
    }

    component Hole: Burrow { back: scene.holeBack; front: scene.holeFront; hat: scene.hat }

    Stage {
        Hole { id: first; x: 22; y: 330 }
        Hole { id: second; x: 392; y: 330 }
        Hole { id: third; x: 762; y: 330 }
        Hole { id: fourth; x: 207; y: 466 }
        Hole { id: fifth; x: 577; y: 466 }

        Bee {
            id: bee

            x: 190; y: 122; height: 170
            initial: "Fly"
            shadow: false
            talking: scene.speaking

            Picture {
                id: mallet

                x: 140; y: 22; width: 130
                source: "mallet.svg"

                ClipAnimator {
                    Clip { name: "Swing"; length: 0.6; Motion { origin: Qt.point(0.1, 0.9); rotation: [0, -25, 55, 20, 0] } }
                }
            }
            Sparkles { id: stars; x: 245; y: 150 }
        }
    }
}
