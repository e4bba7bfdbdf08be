import QtQuick
import "../ListenUpActivity" as Base

// The spider sows the garden's pots.
Base.Game {
    place: "garden"
    hat: "sun"
}
