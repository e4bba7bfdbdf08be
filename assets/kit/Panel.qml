import QtQuick
import Quillby

// A sheet that floats over a scene: a dialog, a form, a board of answers.
Block {
    id: root

    color: Theme.paper
    radius: Theme.radius

    SoftShadow { radius: root.radius; depth: 12 }
}
