pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// The app's name, spelled in toy blocks.
Row {
    id: root

    property real size: 104

    spacing: size * 0.08

    Repeater {
        model: [
            { letter: "Q", color: Theme.purple, tilt: -7 },
            { letter: "u", color: Theme.pink, tilt: 5 },
            { letter: "i", color: Theme.orange, tilt: -4 },
            { letter: "l", color: Theme.green, tilt: 6 },
            { letter: "l", color: Theme.teal, tilt: -5 },
            { letter: "b", color: Theme.blue, tilt: 4 },
            { letter: "y", color: Theme.red, tilt: -6 }
        ]

        SmoothRectangle {
            id: block

            required property var modelData

            y: modelData.tilt * root.size / 110
            width: root.size
            height: root.size * 1.14
            radius: root.size * 0.24
            rotation: modelData.tilt
            antialiasing: true
            color: Qt.darker(modelData.color, 1.35)

            SmoothRectangle {
                width: block.width
                height: block.height - root.size * 0.09
                radius: block.radius
                antialiasing: true
                color: block.modelData.color

                Text {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -root.size * 0.04
                    text: block.modelData.letter
                    color: "white"
                    font.family: Theme.headingFont
                    font.weight: Font.DemiBold
                    font.pixelSize: root.size * 0.8
                }
            }
        }
    }
}
