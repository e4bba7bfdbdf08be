import QtQuick
import Quillby

// Three arrows that light up in turn, to show the way to a drop zone on their right while it is open.
SceneObject {
    id: arrows

    required property DropZone zone

    width: 112; height: 54
    opacity: zone.open ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 200 } }

    Picture { id: first; height: 54; source: "art/arrow.svg" }
    Picture { id: second; x: 36; height: 54; source: "art/arrow.svg" }
    Picture { id: third; x: 72; height: 54; source: "art/arrow.svg" }

    ClipAnimator {
        Clip {
            name: "Point"; playing: arrows.zone.open; length: 1.4; loop: true; frameRate: 20
            Motion { target: first; scale: [1, 1.3, 1, 1, 1, 1] }
            Motion { target: second; scale: [1, 1, 1.3, 1, 1, 1] }
            Motion { target: third; scale: [1, 1, 1, 1.3, 1, 1] }
        }
    }
}
