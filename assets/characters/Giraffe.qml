import QtQuick
import Quillby

// The giraffe. The float "Stretch" lengthens its neck, by 400 units of the drawing at 1.
Character {
    source: Qt.resolvedUrl("art/giraffe.svg")
    nearReach: -40
    farReach: -20
    stride: 13

    clips: Clip {
        blend: "Stretch"; blendFrom: -0.25; blendTo: 1.5
        Motion { bones: "neck"; scaleY: [0.5, 4]; curve: Motion.Linear }
        Motion { bones: "head"; y: [100, -600]; curve: Motion.Linear }
    }
}
