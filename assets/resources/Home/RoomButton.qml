import QtQuick
import Quillby
import Quillby.Kit

// The way into one tab of free play.
Pressable {
    id: root

    property string picture
    property alias text: caption.text
    property color color

    width: 148
    height: 156
    squash: 0.9
    sound: "Sounds/pop"

    Block {
        x: 12
        width: 124
        height: 124
        radius: 62
        color: Qt.tint(Theme.paper, Qt.alpha(root.color, 0.22))
        borderWidth: 7
        borderColor: root.color

        SoftShadow { radius: 62; depth: 10 }
        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; width: 78; height: 78; source: Assets.url(root.picture) }
    }
    Block {
        y: 112
        width: root.width
        height: 40
        radius: 20
        color: Theme.paper

        SoftShadow { radius: 20; depth: 5 }
        Heading { id: caption; anchors.fill: parent; anchors.margins: 3; size: 23; minimumSize: 15; wrap: false }
    }
}
