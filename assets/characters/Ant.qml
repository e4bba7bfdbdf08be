import QtQuick
import Quillby

// The ant, red or in the skin "brown" or "purple".
Character {
    source: Qt.resolvedUrl("art/ant.svg")
    nearReach: -48
    farReach: -40
}
