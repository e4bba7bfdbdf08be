import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// Three gold stars that burst in when they are shown, and then sway.
SceneObject {
    id: root

    width: 460; height: 200

    Star { id: left; y: 64; size: 130; rotation: -16; lit: true }
    Star { id: right; x: 330; y: 64; size: 130; rotation: 16; lit: true }
    Star { id: middle; x: 135; size: 190; lit: true }
    Twinkle { anchors.fill: parent }

    ClipAnimator {
        Clip {
            name: "Burst"; length: 1; autoplay: true; fade: 0
            Motion { target: left; scale: [0, 1.3, 1, 1]; times: [0, 0.25, 0.45, 1] }
            Motion { target: right; scale: [0, 0, 1.3, 1, 1]; times: [0, 0.2, 0.45, 0.65, 1] }
            Motion { target: middle; scale: [0, 0, 1.35, 1]; times: [0, 0.45, 0.75, 1] }
        }
        BobClip {}
    }
}
