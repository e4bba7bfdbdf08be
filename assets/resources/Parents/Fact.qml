import QtQuick
import Quillby
import Quillby.Kit

// A name and its value, as one line of a table.
SceneObject {
    id: root

    property alias name: name.text
    property alias value: value.text
    readonly property alias valueLabel: value

    implicitHeight: Math.max(name.height, value.height) + 14

    BodyText { id: name; width: root.width * 0.36; color: Theme.softInk; horizontalAlignment: Qt.AlignLeft }
    BodyText { id: value; x: name.width; width: root.width - x; horizontalAlignment: Qt.AlignRight }
    Block { anchors.bottom: parent.bottom; width: root.width; height: 2; color: Theme.mist }
}
