import QtQuick
import Quillby

// The bee, which always hovers. It leans forward to "Fly".
Character {
    source: Qt.resolvedUrl("art/bee.svg")
    nearReach: -70
    farReach: 0

    clips: [
        Clip {
            name: "Hover"; layer: 3; length: 1.8; loop: true; autoplay: true; scatter: true; frameRate: 30
            Motion { bones: "root"; y: [4, -10, 4] }
            Motion { bones: "wingFront"; rotation: [8, -20, 8]; cycles: 9 }
            Motion { bones: "wingBack"; rotation: [-14, 10, -14]; cycles: 9 }
        },
        Clip {
            name: "Fly"; length: 0.6; loop: true; frameRate: 30
            Motion { bones: "root"; rotation: [7, 10, 7] }
            Motion { bones: ["legBack", "legFront", "armFront"]; rotation: [26, 36, 26] }
            Motion { bones: "feelers"; rotation: [-8, -12, -8] }
        }
    ]
}
