import QtQuick
import Quillby

// The meerkat.
Character {
    source: Qt.resolvedUrl("art/meerkat.svg")
    nearReach: 135
    farReach: -135
    stride: 14
}
