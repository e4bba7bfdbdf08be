import QtQuick
import "../WhackItActivity" as Base

// The meerkats have dug up the garden lawn.
Base.Game {
    place: "garden"
}
