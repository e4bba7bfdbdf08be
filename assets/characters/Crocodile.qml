import QtQuick
import Quillby

// The crocodile. It can also "Snap".
Character {
    source: Qt.resolvedUrl("art/crocodile.svg")
    nearReach: 140
    farReach: -50

    clips: Clip {
        name: "Snap"; length: 0.7
        Motion { bones: "jaw"; rotation: [0, 23, 0, 0]; times: [0, 0.55, 0.68, 1] }
        Motion { bones: "head"; rotation: [0, -16, 4, 0]; x: [0, -6, 14, 0]; times: [0, 0.55, 0.68, 1] }
    }
}
