import QtQuick
import Quillby

// The ladybird, red or in the skin "yellow" or "orange". It can also "Fly".
Character {
    source: Qt.resolvedUrl("art/ladybird.svg")
    nearReach: -60
    farReach: -40
    stride: 20

    clips: Clip {
        name: "Fly"; length: 1.2; loop: true; fade: 0.25
        Motion { bones: "shell"; rotation: [34, 37, 34] }
        Motion { bones: "wingFront"; rotation: [-4, 14, -4]; scaleX: 1.25; cycles: 7 }
        Motion { bones: ["legFront", "legMiddle", "armFront", "legBack", "legHind", "armBack"]; rotation: [22, 30, 22] }
        Motion { bones: "root"; y: [-8, -22, -8] }
        Motion { bones: "shadow"; opacity: 0 }
    }
}
