import QtQuick
import Quillby
import Quillby.Kit

WelcomePage {
    id: root

    readonly property alias player: player
    readonly property alias frame: frame
    property alias video: player.clip

    VideoPlayer { id: player; target: picture }

    Panel {
        id: frame

        anchors.centerIn: parent
        width: root.cardWidth
        height: root.cardHeight
        radius: 20

        VideoImage { id: picture; anchors.fill: parent; anchors.margins: 12 }
    }
}
