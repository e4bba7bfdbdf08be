import QtQuick
import Quillby.Characters
import "../PuzzleMeerkatMatchingActivity" as Puzzle

// The jigsaw of word endings, at sunset and with another picture.
Puzzle.Game {
    flipped: true
    mood: "sunset"
    picturePlace: "garden"
    sitters: [
        Rhino { x: 50; y: 96; height: 136; hat: "party" },
        Giraffe { x: 236; y: 30; height: 202; mirrored: true; hat: "party" }
    ]
}
