import QtQuick
import Quillby
import Quillby.Kit

// The bar over every game. It sorts above whatever a game lifts.
SceneObject {
    id: root

    anchors.fill: parent
    sortingOrder: 100

    ActivityView {
        backButton: back
        helpButton: help
        backgroundAudioButton: music
        progressBarContainer: bar
        starRow: stars
        fadeCanvasGroup: cover
    }

    SceneObject {
        id: bar

        anchorMin: Qt.vector2d(0.5, 1)
        anchorMax: Qt.vector2d(0.5, 1)
        pivot: Qt.vector2d(0.5, 0)
        anchoredPosition: Qt.vector2d(0, -104)
        width: stars.width * stars.scale + 40
        height: 72

        Rectangle { anchors.fill: parent; radius: height / 2; color: "#8c3b2f5c"; border.width: 3; border.color: "#90ffffff" }
        Row {
            id: stars

            anchors.centerIn: parent
            spacing: 6
            scale: Math.min(1, (root.width - 500) / Math.max(1, width))
        }
    }

    BackButton { id: back }
    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        spacing: Theme.gap

        IconButton {
            id: music

            objectName: "MusicButton"
            icon: playing.isOn ? "music" : "speaker-off"
            color: playing.isOn ? Theme.teal : Theme.grey

            ToggleButton { id: playing; button: music }
        }
        IconButton { id: help; objectName: "HelpButton"; icon: "help"; color: Theme.orange }
    }

    CanvasGroup {
        id: cover

        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.cream }
    }
}
