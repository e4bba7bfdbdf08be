pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// The drawing of a reel: the part in its window, with the parts before and after it curving away.
SceneObject {
    id: drum

    required property ReelButton reel
    property bool solved
    property real roll: reel.position

    width: 164; height: 250

    Behavior on roll { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    Rectangle { anchors.fill: parent; radius: 30; color: "#e3d2b4"; border.color: "#4a4458"; border.width: 6 }
    Rectangle {
        x: -3; y: 62; width: parent.width + 6; height: 126
        radius: 22
        color: Theme.cream
        border.color: drum.solved ? Theme.green : Theme.yellow
        border.width: 8
    }
    Repeater {
        model: [-1, 0, 1]

        ReadingText {
            required property int modelData
            readonly property int turn: Math.round(drum.roll) + modelData
            readonly property int count: drum.reel.parts.length
            readonly property real away: turn - drum.roll

            x: 10; y: 118 - height / 2 + 94 * Math.sin(away * Math.PI / 2); width: drum.width - 20; height: 170
            size: 88; minimumSize: 48; wrap: false
            scale: Math.max(0, 1 - 0.56 * Math.abs(away))
            opacity: Math.min(1, 1.5 - Math.abs(away))
            text: drum.reel.parts[(turn % count + count) % count] ?? ""
        }
    }
}
