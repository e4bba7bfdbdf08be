import QtQuick
import Quillby

// Set `value`, from 0 to 1, or let code set the fill amount of `fill`.
Block {
    id: root

    property real value
    property alias fillColor: fill.color
    readonly property alias fill: fill

    implicitWidth: 320
    implicitHeight: 26
    radius: height / 2
    color: Theme.line

    Block {
        id: fill

        anchors.fill: parent
        anchors.margins: root.borderWidth
        radius: height / 2
        color: Theme.green
        fillAmount: root.value

        SmoothRectangle {
            x: fill.radius * 0.8
            y: fill.height * 0.18
            width: Math.max(0, fill.width * fill.fillAmount - 2 * x)
            height: fill.height * 0.22
            radius: height / 2
            color: "#59ffffff"
        }
    }
}
