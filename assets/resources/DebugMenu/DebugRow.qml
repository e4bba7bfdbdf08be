import QtQuick
import Quillby
import Quillby.Kit

// A name and its value, side by side.
SceneObject {
    id: root

    readonly property alias nameLabel: name
    readonly property alias valueLabel: value

    implicitHeight: Math.max(name.height, value.height)

    DebugText { id: name; width: root.width * 0.35; color: Theme.softInk }
    DebugText { id: value; x: root.width * 0.37; width: root.width - x; text: "–" }
}
