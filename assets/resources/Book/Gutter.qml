import QtQuick

// The shade where a page dips into the spine, which is on its left unless it is mirrored.
Rectangle {
    id: root

    property bool mirrored

    x: mirrored ? parent.width - width : 0
    width: 34
    height: parent.height
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: root.mirrored ? "#00281937" : "#40281937" }
        GradientStop { position: 1; color: root.mirrored ? "#40281937" : "#00281937" }
    }
}
