import QtQuick
import "../ListenUpActivity" as Base

// In the alley, old cans are sorted into bins and come out as toy windmills.
Base.Game {
    place: "alley"
    tune: "alley"
    binArt: Qt.resolvedUrl("bin.svg")
    sprout: Qt.resolvedUrl("windmill.svg")
    packetArt: Qt.resolvedUrl("can.svg")
    hat: "cap"
}
