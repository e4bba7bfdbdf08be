import QtQuick
import Quillby

// The part of a scene that every screen shows; wider ones see more scenery on either side. The in-game bar takes its top
// 112 units, and feet stand at `ground`.
SceneObject {
    readonly property int ground: 618

    width: 1024; height: 768
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
}
