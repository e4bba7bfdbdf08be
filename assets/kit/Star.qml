import QtQuick
import Quillby

// A hollow star that turns gold with a pop.
SceneObject {
    id: root

    property bool lit
    property real size: 56

    implicitWidth: size
    implicitHeight: size

    Picture { anchors.fill: parent; source: Qt.resolvedUrl("art/starHollow.svg"); visible: gold.scale < 1 }

    Picture {
        id: gold

        anchors.fill: parent
        source: Qt.resolvedUrl("art/star.svg")
        visible: scale > 0
        scale: root.lit ? 1 : 0
        rotation: (scale - 1) * 60

        Behavior on scale { NumberAnimation { duration: 450; easing.type: Easing.OutBack; easing.overshoot: 3.5 } }
    }
}
