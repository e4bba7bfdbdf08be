import QtQuick
import "../UnscrambleActivity" as Base

// In the alley, the train is a scooter towing crates.
Base.Game {
    place: "alley"
    mood: "morning"
    tune: "alley"
    engine: Qt.resolvedUrl("scooter.svg")
    wagon: Qt.resolvedUrl("cart.svg")
    hasTrack: false
    hat: "builder"
}
