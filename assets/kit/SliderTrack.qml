import QtQuick
import Quillby

// The look of the Slider in which it stands. Give that an inset of half the handle.
Item {
    id: root

    required property Slider slider
    property color color: Theme.teal

    anchors.fill: parent

    SoundCue { sound: "Sounds/tick"; when: root.slider.pressed }

    ProgressBar {
        id: bar

        anchors.centerIn: parent
        width: root.width - 2 * root.slider.inset
        height: 16
        value: root.slider.normalizedValue
        fillColor: root.color
    }

    SmoothRectangle {
        x: bar.x + bar.width * root.slider.normalizedValue - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: width
        radius: width / 2
        border.width: 6
        border.color: root.slider.activeFocus ? Theme.link : root.color
        scale: root.slider.pressed ? 1.25 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
}
