import QtQuick
import "../HearAndSpellActivity" as Base

// The snail catches the evening post in the alley.
Base.Game {
    place: "alley"
    mood: "sunset"
    tune: "alley"
    wall: Qt.resolvedUrl("../typing/bricks.svg")
    postbox: Qt.resolvedUrl("postbox.svg")
    skin: "orange"
}
