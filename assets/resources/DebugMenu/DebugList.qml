import QtQuick
import Quillby
import Quillby.Kit

// A scrolling column on an opaque ground, with a button list for those that need one.
Block {
    id: root

    readonly property alias column: pane.column
    readonly property alias buttons: buttons
    property Component buttonTemplate: DebugButton {}

    anchors.fill: parent
    color: Theme.paper

    ScrollPane {
        id: pane

        anchors.fill: parent
        spacing: 6

        ButtonList { id: buttons; actionButtonTemplate: root.buttonTemplate }
    }
}
