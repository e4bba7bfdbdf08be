import QtQuick
import Quillby
import Quillby.Kit

// What is touched to turn a reel: it lies over the drum, with an arrow at either end.
ReelButton {
    id: handle

    width: 164; height: 370
    interactable: false
    onTurned: tick.play()

    component Arrow: Rectangle {
        property alias name: icon.name

        x: 34; width: 96; height: 50
        radius: 25
        color: Theme.yellow

        Icon { id: icon; anchors.centerIn: parent; size: 46; color: Theme.ink }
    }

    Item {
        anchors.fill: parent
        opacity: handle.interactable ? 1 : 0.45
        scale: handle.pressed ? 0.97 : 1

        Arrow { y: 4; name: "up" }
        Arrow { y: 316; name: "down" }
    }
    SoundCue { id: tick; sound: "Sounds/click" }
}
