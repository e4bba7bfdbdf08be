import QtQuick
import Quillby

// The rhino.
Character {
    source: Qt.resolvedUrl("art/rhino.svg")
    nearReach: -42
    farReach: -22
    stride: 14
}
