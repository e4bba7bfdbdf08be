import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    BookPage { image: picture; background: paper; text: words }

    Block { id: paper; anchors.fill: parent; color: "#fffdf6" }

    Picture {
        id: picture

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22; leftMargin: 34 }
        height: width * 3 / 4
        crop: true
    }

    ReadingText {
        id: words

        objectName: "PageText"
        anchors { left: picture.left; right: picture.right; top: picture.bottom; bottom: parent.bottom; bottomMargin: 8 }
        size: 58
        minimumSize: 30
        lineHeight: 0.8
        richText: true
    }

    Gutter {}
}
