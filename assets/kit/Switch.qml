import QtQuick
import Quillby

// A switch that code turns, through its ToggleButton.
Pressable {
    id: root

    readonly property alias toggle: toggle

    implicitWidth: track.implicitWidth
    implicitHeight: track.implicitHeight
    radius: height / 2
    hitMargin: 12
    sound: "Sounds/toggle"

    ToggleButton { id: toggle; button: root }
    SwitchTrack { id: track; anchors.fill: parent; on: toggle.isOn }
}
