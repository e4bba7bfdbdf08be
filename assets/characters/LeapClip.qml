import QtQuick
import Quillby

// A jump for joy, with the arms thrown up as far as the character reaches.
Clip {
    id: leap

    required property real near
    required property real far

    length: 1.3
    Motion { bones: "root"; y: [0, 0, -62, 0, 0, -40, 0, 0, 0] }
    Motion {
        bones: "root"
        scaleY: [1, 0.88, 1.07, 0.97, 0.9, 1.05, 0.97, 0.94, 1]
        scaleX: [1, 1.07, 0.96, 1.02, 1.06, 0.97, 1.02, 1.03, 1]
    }
    Motion { bones: "shadow"; scale: [1, 1, 0.7, 1, 1, 0.8, 1, 1, 1] }
    Motion { bones: "head"; rotation: [0, -7, 3, -6, 0] }
    Motion { bones: "eyes"; frames: "happy" }
    Motion { bones: "brows"; y: [0, -5, -5, 0] }
    Motion { bones: "mouth"; frames: "wide" }
    Motion { bones: "jaw"; rotation: [0, 18, 14, 18, 0] }
    Motion { bones: "armFront"; rotation: [0, 1, 0.7, 1, 0]; gain: leap.near }
    Motion { bones: "armBack"; rotation: [0, 1, 0.7, 1, 0]; gain: leap.far }
    Motion { bones: ["tail", "earBack", "feelers"]; rotation: [0, 10, -6, 0]; cycles: 3 }
    Motion { bones: "earFront"; rotation: [0, -10, 6, 0]; cycles: 3 }
}
