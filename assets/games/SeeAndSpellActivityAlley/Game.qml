import QtQuick
import "../SeeAndSpellActivity" as Base

// The ladybird paints a rocket, up on the alley wall.
Base.Game {
    place: "alley"
    tune: "alley"
    wall: Qt.resolvedUrl("../typing/bricks.svg")
    painting: Qt.resolvedUrl(".")
    hat: "cap"
}
