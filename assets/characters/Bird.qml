import QtQuick
import Quillby

// The bird, blue or in the skin "red", "yellow", "pink" or "green". It can also "Fly".
Character {
    source: Qt.resolvedUrl("art/bird.svg")
    nearReach: 70
    farReach: -80
    stride: 20

    clips: Clip {
        name: "Fly"; length: 0.8; loop: true
        Motion { bones: "armFront"; rotation: [85, -5, 85]; scale: 1.2; cycles: 2 }
        Motion { bones: "armBack"; rotation: [-100, -15, -100]; scale: 1.15; cycles: 2 }
        Motion { bones: ["legFront", "legBack"]; rotation: 38; scaleY: 0.8 }
        Motion { bones: "root"; y: [-10, -22, -10]; rotation: 5 }
        Motion { bones: "tail"; rotation: [0, -9, 0]; cycles: 2 }
        Motion { bones: "shadow"; opacity: 0 }
    }
}
