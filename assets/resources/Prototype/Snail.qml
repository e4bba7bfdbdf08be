import QtQuick
import Quillby
import Quillby.Characters as Cast
import Quillby.Kit

// One skeleton in each of its skins, each playing another clip.
Backdrop {
    place: "garden"

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 110
        spacing: Theme.gap

        Cast.Snail { height: 180; skin: "blue" }
        Cast.Snail { height: 180; skin: "orange"; initial: "Walk"; hat: "cap" }
        Cast.Snail { height: 180; skin: "purple"; initial: "Cheer"; hat: "party" }
        Cast.Snail { height: 180; skin: "green"; initial: "Sleep" }
    }
}
