import QtQuick
import Quillby
import Quillby.Characters

// Points to what to play next. It is shown at about a hundredth of its size.
SceneObject {
    Twinkle {
        anchors.centerIn: parent
        width: 150
        height: 140
        scale: 72
        shape: Particles.Star
        colors: ["#ffd83d", "#fff3a6", "#ffb52e"]
        count: 4
        rate: 7
        size: 32
    }
}
