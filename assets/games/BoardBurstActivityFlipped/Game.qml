import QtQuick
import "../BoardBurstActivity" as BoardBurst

// The boards of word endings, on a forest track.
BoardBurst.Game {
    flipped: true
    place: "forest"
}
