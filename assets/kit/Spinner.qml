pragma ComponentBehavior: Bound
import QtQuick
import Quillby

// Dots that hop in turn for as long as they are shown.
Row {
    id: root

    property real size: 28

    spacing: size / 2
    topPadding: size

    Repeater {
        model: [Theme.pink, Theme.yellow, Theme.teal]

        SmoothRectangle {
            id: dot

            required property int index
            required property color modelData

            width: root.size
            height: root.size
            radius: root.size / 2
            color: modelData
            transform: Translate { id: hop }

            SequentialAnimation {
                running: root.visible
                loops: Animation.Infinite

                PauseAnimation { duration: dot.index * 130 }
                NumberAnimation { target: hop; property: "y"; to: -root.size; duration: 240; easing.type: Easing.OutQuad }
                NumberAnimation { target: hop; property: "y"; to: 0; duration: 240; easing.type: Easing.InQuad }
                PauseAnimation { duration: 400 - dot.index * 130 }
            }
        }
    }
}
