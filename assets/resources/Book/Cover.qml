import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    BookPage { image: picture; background: board }

    Block { id: board; anchors.fill: parent; color: Theme.blue }
    Rectangle { width: 30; height: parent.height; color: "#30281937" }
    Rectangle { x: 30; width: 3; height: parent.height; color: "#40ffffff" }

    Rectangle {
        anchors { fill: parent; margins: 16; leftMargin: 46 }
        radius: Theme.smallRadius
        color: "transparent"
        border { width: 4; color: "#80ffffff" }
    }

    Panel {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 15
        y: 62
        width: 624
        height: 474
        radius: 14

        Picture { id: picture; anchors { fill: parent; margins: 12 } crop: true }
    }

    Row {
        anchors { horizontalCenter: frame.horizontalCenter; top: frame.bottom; topMargin: 38 }
        spacing: 22

        Star { y: 14; size: 52; lit: true }
        Star { size: 80; lit: true }
        Star { y: 14; size: 52; lit: true }
    }
}
