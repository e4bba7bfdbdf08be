import QtQuick
import Quillby.Characters

LoadingScene {
    place: "garden"
    mood: "morning"

    Ladybird { anchors.bottom: parent.bottom; height: 140; initial: "Walk" }
    Ant { height: 270; initial: "Walk" }
}
