pragma ComponentBehavior: Bound

import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// A piece has dropped out of the snail's word jigsaw. Once it is back, the snail races off and leaves a rainbow trail.
GameScene {
    id: scene

    place: "garden"
    mood: "morning"
    backdrop.sunAcross: 0.8
    tune: "garden"

    SlideSnailJigsawActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: snail }

    JoinLoop {
        id: loop

        property var lettersArray
        property var lettersAudioArray
        property int dragTargetIndex
        property url correctWordIcon
        property var correctWordAudio
        // 0 while the snail is on the left, 1 on the right.
        property int side

        game: game
        piece: loose
        zone: gap
        rest: row.children
        wholeClip: correctWordAudio
        prompt: [pieceClip, correctWordAudio]
        partClips: lettersAudioArray
        beforeDeal: [
            ArrayGet { array: loop.lettersArray; index: loop.dragTargetIndex; storeResult: "pieceText" },
            ArrayGet { array: loop.lettersAudioArray; index: loop.dragTargetIndex; storeResult: "pieceClip" },
            DealAnswers { answers: row.children; texts: loop.lettersArray; storeResult: "parts" },
            ArraySet { array: "parts"; index: loop.dragTargetIndex; value: loose }
        ]
        afterDeal: Trigger { target: painting; name: "PopIn" }
        blending: [
            Trigger { target: painting; name: "Squash" },
            CallMethod { target: shine; method: "Play" }
        ]
        payoff: [
            Count { variable: "side"; modulo: 2 },
            PlaySound { sound: "Sounds/whoosh" },
            Trigger { target: snail; name: "Walk" },
            Together {
                MoveTo { target: snail; by: Qt.point(660 * loop.side, 0); seconds: 1.5 }
                Animate {
                    NumberAnimation {
                        target: trail; property: "width"; from: 0; to: 640; duration: 1500; easing.type: Easing.InOutSine
                    }
                }
            },
            Trigger { target: snail; name: "Idle" },
            SetProperty { target: snail; name: "mirrored"; value: loop.side },
            Wait { seconds: 0.1 },
            Trigger { target: snail; name: "Hop"; wait: true },
            Trigger { target: painting; name: "PopOut" }
        ]
        afterRound: SetProperty { target: trail; name: "width"; value: 0 }
    }

    component Piece: Answer {
        property alias shape: shape.source

        width: 160; height: 160
        tile.width: 112; tile.height: 128
        tile.anchors.horizontalCenterOffset: 12
        tileOffset: 3
        letterSize: 96
        lively: false

        Picture { id: shape; width: 192; height: 168; source: "piece.svg" }
    }
    component SetPiece: Piece { body.visible: index !== loop.dragTargetIndex }

    Stage {
        Picture { x: 132; y: 112; width: 760; source: "easel.svg" }
        Picture {
            id: painting

            x: 420; y: 138; width: 184; height: 184
            source: loop.correctWordIcon

            Sparkles { id: shine; anchors.centerIn: parent }
            ClipAnimator { PopInClip {} PopOutClip {} SquashClip {} }
        }

        DropZone {
            id: gap

            x: row.x + 160 * loop.dragTargetIndex; y: row.y; width: 160; height: 160
            hitMargin: 50

            Picture { width: 192; height: 168; source: "hole.svg"; visible: loose.shown; opacity: gap.hovered ? 0.5 : 1 }
        }
        Row {
            id: row

            x: 498 - width / 2; y: 372

            SetPiece {}
            SetPiece {}
            SetPiece {}
            SetPiece {}
        }

        // It unrolls from where the snail set out.
        Item {
            id: trail

            x: loop.side ? 190 : 830 - width; y: 704; width: 0; height: 50
            clip: true
            opacity: loop.joined ? 1 : 0

            Picture { x: 190 - trail.x; width: 640; source: "trail.svg" }
        }
        Snail { id: snail; x: 56; y: 550; height: 200; talking: scene.speaking }

        Piece { id: loose; x: 420; y: 586; shape: Qt.resolvedUrl("loose-piece.svg") }
    }
}
