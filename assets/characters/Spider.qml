import QtQuick
import Quillby

// The spider, seen from the front. It can also "Dangle", as from a thread.
Character {
    source: Qt.resolvedUrl("art/spider.svg")
    nearReach: 42
    farReach: -42
    stride: 9

    clips: Clip {
        name: "Dangle"; length: 2; loop: true; frameRate: 15
        Motion { bones: ["armFront", "legMiddle", "legBackMiddle", "legBack"]; rotation: [0, 7, 0, -7, 0] }
        Motion { bones: ["legHind", "legFront", "armBack", "legBackHind"]; rotation: [0, -7, 0, 7, 0] }
        Motion { bones: "shadow"; opacity: 0 }
    }
}
