import QtQuick
import Quillby
import Quillby.Kit

// A scrolling column on an opaque ground, with a button list for those that need one.
Block {
    id: root

    readonly property alias column: rows
    readonly property alias buttons: buttons
    property Component buttonTemplate: DebugButton {}

    anchors.fill: parent
    color: Theme.paper

    ScrollPane {
        anchors.fill: parent

        LayoutGroup {
            id: rows

            flow: LayoutGroup.Vertical
            stretch: true
            spacing: 6

            ButtonList { id: buttons; actionButtonTemplate: root.buttonTemplate }
        }
    }
}
