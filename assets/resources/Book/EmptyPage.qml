import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    BookPage { background: paper }

    Block { id: paper; anchors.fill: parent; color: Theme.blue }
    Picture { anchors.fill: parent; source: "endpaper.svg" }
    Gutter { mirrored: true }
}
