import QtQuick
import "../WhackItActivity" as Base

// In the alley, the meerkats are mending the drains.
Base.Game {
    place: "alley"
    tune: "alley"
    holeBack: Qt.resolvedUrl("drain-back.svg")
    holeFront: Qt.resolvedUrl("drain-front.svg")
    hat: "builder"
}
