import QtQuick
import Quillby.Characters

LoadingScene {
    place: "meadow"

    Snail { anchors.bottom: parent.bottom; height: 130; initial: "Walk" }
    Tortoise { height: 240; initial: "Walk"; hat: "cap" }
}
