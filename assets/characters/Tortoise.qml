import QtQuick
import Quillby

// The tortoise, with a brown shell or the skin "green" or "blue". It can also "Hide", until the next clip.
Character {
    source: Qt.resolvedUrl("art/tortoise.svg")
    nearReach: -45
    farReach: -25

    clips: Clip {
        name: "Hide"; length: 0.3; hold: true
        Motion { bones: "head"; x: [0, -105]; y: [0, 18]; scale: [1, 0.62] }
        Motion { bones: ["legFront", "legBack", "armFront", "armBack"]; y: [0, -8]; scaleY: [1, 0.3] }
        Motion { bones: "tail"; x: [0, 44] }
        Motion { bones: "root"; y: [0, 44] }
    }
}
