import QtQuick
import "../HearAndSpellActivity" as Base

// The snail posts its letters at the garden gate.
Base.Game {
    place: "garden"
}
