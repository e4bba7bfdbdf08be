pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// The body of every dialog variant: a sheet as tall as its content over a dimmed screen.
CanvasGroup {
    id: root

    // What peers over the top of the sheet, and how much room that needs.
    default property alias onlookers: perch.data
    property real headroom: 0
    property real sheetWidth: 680
    // One button under another, each as wide as the text.
    property bool stacked: false

    anchors.fill: parent
    sortingOrder: SortingOrders.Dialog
    blocksInput: true

    ModalView {
        title: title
        body: body
        bodyTextLinkHandler: links
        image: image
        modalButtonContainer: buttons
        modalButtonTemplate: buttonTemplate
        container: container
        canvasGroup: root
    }
    SoundCue { sound: "Sounds/pop"; playWhenShown: true }

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    SceneObject {
        id: container

        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.headroom / 2
        width: Math.min(root.sheetWidth, root.width - 2 * Theme.margin)
        height: stack.height + 84
        // A teacher's message can be of any length.
        scale: Math.min(1, (root.height - root.headroom - 2 * Theme.margin) / height)

        Item { id: perch; width: container.width }
        Panel { anchors.fill: parent; color: Theme.cream }

        Column {
            id: stack

            x: 48
            y: 44
            width: container.width - 96
            spacing: 22

            Picture { id: image; width: stack.width; height: 200 }
            Heading { id: title; objectName: "DialogTitle"; width: stack.width; size: Theme.headingSize + 4 }
            BodyText {
                id: body

                objectName: "DialogBody"
                width: stack.width
                size: Theme.bodySize + 4
                richText: true

                RichTextLinkHandler { id: links }
            }
            Grid {
                id: buttons

                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 12
                columns: root.stacked ? 1 : 3
                spacing: 20
            }
        }
    }

    Component {
        id: buttonTemplate

        PillButton {
            id: button

            objectName: "DialogButton"
            width: root.stacked ? stack.width : Math.min(Math.max(implicitWidth, 220), (stack.width - 20) / 2)
            height: Theme.touchSize

            // The face takes whatever is written inside a raised button, and the element belongs on the root.
            resources: ModalButtonElement { text: button.label; button: button }
        }
    }
}
