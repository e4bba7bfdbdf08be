import QtQuick
import Quillby
import Quillby.Kit

// A badge for what is kept on this device, as free play marks it: not the tick, which means done.
Block {
    id: root

    property real size: 26

    width: size
    height: size
    radius: size / 2
    color: Theme.teal
    borderWidth: 2
    borderColor: Theme.paper

    Icon { anchors.centerIn: parent; name: "device"; size: root.size * 0.6; color: "white" }
}
