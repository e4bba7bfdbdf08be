import QtQuick
import Quillby
import Quillby.Kit

// One thing that the app offers: a picture and a line beside it.
SceneObject {
    id: root

    property string picture
    property alias text: label.text

    implicitHeight: Math.max(64, label.height)

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; source: Assets.url("Pictures/" + root.picture) }
    BodyText { id: label; x: 76; anchors.verticalCenter: parent.verticalCenter; width: root.width - x; size: 24; horizontalAlignment: Qt.AlignLeft }
}
