import QtQuick
import "../SeeAndSpellActivity" as Base

// The ladybird paints a flower in the garden.
Base.Game {
    place: "garden"
    mood: "morning"
    hat: "sun"
}
