import QtQuick
import Quillby

// The snail, with a pink shell or the skin "blue", "orange", "purple" or "green". It can also "Hide", until the next clip.
Character {
    source: Qt.resolvedUrl("art/snail.svg")

    clips: [
        Clip {
            name: "Walk"; length: 1.2; loop: true; speed: "Speed"
            Motion { bones: "root"; scaleX: [0.97, 1.05, 0.97]; scaleY: [1.02, 0.97, 1.02] }
            Motion { bones: "body"; rotation: [0, -3, 0, 2, 0] }
            Motion { bones: "feelers"; rotation: [4, -5, 4] }
        },
        Clip {
            name: "Hide"; length: 0.3; hold: true
            Motion { bones: "head"; x: [0, -140]; y: [0, -6]; scale: [1, 0.5] }
            Motion { bones: "foot"; scaleX: [1, 0.25]; opacity: [1, 1, 0] }
            Motion { bones: "body"; y: [0, 24] }
        }
    ]
}
