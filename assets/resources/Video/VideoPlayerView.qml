import QtQuick
import Quillby
import Quillby.Kit

// A cinema: where the picture leaves part of the window free, the dark screen shows around it.
SceneObject {
    id: root

    readonly property real barHeight: Theme.touchSize

    anchors.fill: parent

    VideoPlayerView {
        id: view

        backButton: back
        skipButton: skip
        videoImage: picture
        playButtonImage: playMark
        scrubBar: bar
        scrubBarOnScreenPos: barOnScreen
        scrubBarOffScreenPos: barOffScreen
        // Small fingers linger.
        clickTime: 0.4
    }

    // The player's own dark screen, around a picture of any shape.
    Rectangle { anchors.fill: parent; color: "#1d1a26" }

    VideoImage { id: picture; anchors.fill: parent }

    SceneObject {
        id: playMark

        objectName: "PlayMark"
        anchors.fill: parent
        visible: false

        SoundCue { sound: "Sounds/pop"; playWhenShown: true }

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.6 }

        Rectangle {
            anchors.centerIn: parent
            width: 200
            height: width
            radius: width / 2
            color: Theme.teal
            border.width: 10
            border.color: "white"
            scale: playMark.visible ? 1 : 0.5

            Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }

            Icon { anchors.centerIn: parent; name: "play"; size: 124 }
        }
    }

    BackButton { id: back }

    SceneObject {
        id: skipOnScreen

        anchorMin: Qt.vector2d(1, 1)
        anchorMax: Qt.vector2d(1, 1)
        anchoredPosition: Qt.vector2d(-Theme.margin - skip.width / 2, -Theme.margin - skip.height / 2)
    }

    IconButton {
        id: skip

        objectName: "SkipButton"
        anchorMin: skipOnScreen.anchorMin
        anchorMax: skipOnScreen.anchorMax
        // Bound to constants alone: a binding to a marker would run again when the window changes, and put the
        // button back off screen while it is meant to be shown.
        anchoredPosition: Qt.vector2d(Theme.touchSize, -Theme.margin - height / 2)
        icon: "skip"
        color: Theme.orange

        SkipButtonPositionController { targetTransform: skipOnScreen; transitionDuration: 0.35 }
    }

    SceneObject {
        id: barOnScreen

        anchorMin: Qt.vector2d(0.5, 0)
        anchorMax: Qt.vector2d(0.5, 0)
        anchoredPosition: Qt.vector2d(0, Theme.margin + root.barHeight / 2)
    }

    SceneObject {
        id: barOffScreen

        anchorMin: barOnScreen.anchorMin
        anchorMax: barOnScreen.anchorMax
        anchoredPosition: Qt.vector2d(0, -root.barHeight)
    }

    ScrubBarSlider {
        id: bar

        objectName: "ScrubBar"
        anchorMin: Qt.vector2d(0.12, 0)
        anchorMax: Qt.vector2d(0.88, 0)
        sizeDelta: Qt.vector2d(0, root.barHeight)
        anchoredPosition: Qt.vector2d(0, -root.barHeight)
        inset: root.barHeight / 2

        ScrubBarPositionController { videoPlayerView: view; transitionDuration: 0.35 }

        SoftShadow { radius: height / 2 }
        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.cream }
        SliderTrack { slider: bar }
    }
}
