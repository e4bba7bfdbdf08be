import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    id: root

    property alias text: label.text
    property alias icon: glyph.name
    readonly property alias tab: tab

    height: 100

    ParentsDashboardTabButton { id: tab; button: button; text: label; underline: underline; color: Qt.darker(Theme.purple, 1.15) }

    Pressable {
        id: button

        anchors.fill: parent

        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 38; color: label.color }
        Heading { id: label; y: 52; width: root.width; height: 32; size: 23; minimumSize: 16; color: Theme.grey }
    }
    Block { id: underline; anchors.bottom: parent.bottom; x: 12; width: root.width - 24; height: 6; radius: 3 }
}
