import QtQuick
import Quillby
import Quillby.Kit

// A page: a bar of buttons that begins with Back, over a body.
Block {
    id: root

    property alias tools: bar.data
    readonly property alias backButton: back
    readonly property alias body: body

    anchors.fill: parent
    color: Theme.paper
    blocksInput: true
    visible: false

    Flow {
        id: bar

        x: 16
        y: 12
        width: root.width - 32
        spacing: 10

        DebugButton { id: back; text: "Back" }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: bar.height + 20
    }
}
