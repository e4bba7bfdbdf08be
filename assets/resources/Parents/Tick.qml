import QtQuick
import Quillby
import Quillby.Kit

// A green badge for what is done.
Block {
    id: root

    property real size: 26

    width: size
    height: size
    radius: size / 2
    color: Qt.darker(Theme.green, 1.25)
    borderWidth: 2
    borderColor: Theme.paper

    Icon { anchors.centerIn: parent; name: "check"; size: root.size * 0.66 }
}
