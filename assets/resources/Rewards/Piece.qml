import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// One piece of the reward puzzle, over the outline of its place. It drops into that place as it is revealed.
Item {
    id: root

    property int place
    property int count
    readonly property alias element: element
    // The middle of the piece, in fractions of the puzzle.
    readonly property point centre: [Qt.point(0.25, 0.25), Qt.point(0.75, 0.25), Qt.point(0.25, 0.75),
                                     Qt.point(0.75, 0.75), Qt.point(0.5, 0.5)][place]

    signal revealing

    anchors.fill: parent
    onRevealing: { z = 1; motion.SetTrigger("Drop") }

    PuzzlePiece { anchors.fill: parent; place: root.place; count: root.count; edgeColor: Theme.sand }

    CanvasGroup {
        id: group

        anchors.fill: parent

        RewardProgressElement {
            id: element

            fadeGroup: group
            rewardImage: picture
            unlockedAudioClip: Assets.url("Sounds/unlock")
            onRevealing: root.revealing()
        }

        ClipAnimator {
            id: motion

            Clip {
                name: "Drop"; length: 0.7; fade: 0
                Motion { origin: root.centre; scale: [1.5, 0.95, 1.04, 1]; rotation: [-14, 2, 0, 0]; times: [0, 0.5, 0.75, 1] }
                ClipEvent { time: 0.33; target: stars; method: "Play" }
            }
        }

        PuzzlePiece { id: picture; anchors.fill: parent; place: root.place; count: root.count; color: Theme.yellow }
    }

    Sparkles { id: stars; x: root.centre.x * root.width; y: root.centre.y * root.height; count: 22; speed: 900 }
}
