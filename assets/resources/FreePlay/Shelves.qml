pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The contents of one tab.
SceneObject {
    id: root

    property string prompt
    // Said when a locked item is touched.
    property string lockedLine
    property color frameColor: Theme.teal
    property bool captioned
    property bool bound
    readonly property alias view: view
    readonly property real itemHeight: captioned ? 226 : 178

    anchors.fill: parent
    visible: false

    FreePlayContentView { id: view; rowLayout: row; rowContainer: pane.column }
    SoundCue { sound: empty.visible ? "Voice/shelf-empty" : root.prompt; spoken: true; playWhenShown: true; delay: 0.5 }

    ScrollPane { id: pane; anchors.fill: parent; padding: 18; spacing: 8 }

    Column {
        id: empty

        anchors.centerIn: parent
        spacing: Theme.gap
        visible: pane.column.children.length === 0

        Snail { anchors.horizontalCenter: parent.horizontalCenter; height: 200; initial: "Sleep" }
        Heading { text: Texts.get("NoAvailableActivityModal.Title") }
    }

    Component {
        id: row

        LayoutGroup {
            height: root.itemHeight + 66
            spacing: 14

            FreePlayRow { shelfLayout: shelf }
        }
    }
    Component {
        id: shelf

        SceneObject {
            id: plank

            height: root.itemHeight + 66

            FreePlayShelf { shelfItemLayout: item; itemContainer: items; titleText: title }

            Repeater {
                model: 2

                SmoothRectangle {
                    required property int index

                    x: index ? plank.width - 40 : 20
                    y: board.y + 20
                    width: 20
                    height: 32
                    radius: 8
                    color: "#9a6638"
                }
            }
            Block {
                id: board

                y: items.y + items.height
                width: plank.width
                height: 32
                radius: 12
                color: "#b57c47"

                Block { width: board.width; height: 23; radius: 11; color: "#dba468" }
            }
            LayoutGroup { id: items; y: 12; width: plank.width; height: root.itemHeight; spacing: 17 }
            Block {
                anchors.horizontalCenter: parent.horizontalCenter
                y: board.y + 7
                width: title.width + 32
                height: 38
                radius: 19
                visible: title.text !== ""
                color: Theme.paper
                borderWidth: 3
                borderColor: title.color

                Heading { id: title; anchors.centerIn: parent; size: 23 }
            }
        }
    }
    Component {
        id: item

        ShelfItem { height: root.itemHeight; color: root.frameColor; bound: root.bound; lockedLine: root.lockedLine }
    }
}
