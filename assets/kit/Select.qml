pragma ComponentBehavior: Bound
import QtQuick
import Quillby

Dropdown {
    id: root

    readonly property int rowHeight: 56

    implicitWidth: 260
    implicitHeight: Theme.controlHeight
    captionText: caption
    listTemplate: Panel {
        width: root.width
        height: Math.min(root.options.length, 5.5) * root.rowHeight + 16
        radius: Theme.smallRadius
        borderWidth: 2
        borderColor: Theme.line

        ListView {
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            model: root.options
            currentIndex: root.value
            highlightMoveDuration: 0
            highlightMoveVelocity: -1
            delegate: Pressable {
                id: row

                required property int index
                required property string modelData

                width: ListView.view.width
                height: root.rowHeight
                activeFocusOnTab: false
                onClicked: root.choose(index)

                SmoothRectangle {
                    anchors.fill: parent
                    visible: row.index === root.value
                    radius: 12
                    color: Qt.alpha(Theme.teal, 0.18)
                }

                BodyText {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    text: row.modelData
                    horizontalAlignment: Qt.AlignLeft
                    minimumSize: 16
                }
            }
        }
    }

    SoundCue { sound: "Sounds/tap"; when: root.pressed }

    SmoothRectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: root.pressed ? Theme.line : Theme.mist
        border.width: root.activeFocus ? 3 : 2
        border.color: root.activeFocus ? Theme.teal : Theme.outline
    }

    BodyText {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 52
        horizontalAlignment: Qt.AlignLeft
        minimumSize: 16
    }

    Icon {
        x: root.width - 48
        anchors.verticalCenter: parent.verticalCenter
        name: "down"
        size: 34
        color: Theme.softInk
        rotation: root.expanded ? 180 : 0

        Behavior on rotation { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutCubic } }
    }
}
