import QtQuick
import "../UnscrambleActivity" as Base

// The train runs along the garden fence.
Base.Game {
    place: "garden"
    tune: "garden"
    hat: "sun"
}
