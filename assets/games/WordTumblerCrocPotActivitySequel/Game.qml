import QtQuick
import "../WordTumblerCrocPotActivity" as CrocPot

// Four reels, in a wizard's cauldron by the pond at night.
CrocPot.Game {
    fourReels: true
    place: "pond"
    mood: "night"
    backdrop.sunAcross: 0.2
    tune: "pond"
    pot: Qt.resolvedUrl("cauldron.svg")
    hat: "wizard"
    brew: ["#9be36f", "#c9a8ff", "#ffffff"]
}
