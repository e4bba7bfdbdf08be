import QtQuick
import Quillby
import Quillby.Kit

// The window as the dashboard divides it: the header above, a tab's page below.
SceneObject {
    readonly property bool portrait: height > width
    readonly property real headerHeight: portrait ? 204 : 112

    anchors.fill: parent
}
