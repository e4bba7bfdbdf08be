import QtQuick
import Quillby

// A text box with a caption above it and a line for errors below. Write its form field and validators inside it.
InputField {
    id: root

    property alias caption: caption.text
    property alias hint: hint.text
    property alias error: error.text
    property real boxHeight: Theme.controlHeight
    // Kept free of text at the right of the box, for a button.
    property real trailingRoom: 0
    readonly property alias box: box
    readonly property alias captionLabel: caption
    readonly property alias errorLabel: error

    implicitWidth: 480
    implicitHeight: error.y + (error.text ? error.height : 0)
    placeholder: hint
    textArea: textArea
    color: Theme.ink
    font.family: Theme.headingFont
    font.pixelSize: Theme.bodySize + 2
    font.letterSpacing: contentType === InputField.Password && text ? 4 : 0

    ValidationMessage { label: error }
    SoundCue { sound: "Sounds/tick"; when: root.focused }

    BodyText { id: caption; x: 6; size: Theme.smallSize; color: Theme.softInk }

    SmoothRectangle {
        id: box

        y: caption.text ? caption.height + 4 : 0
        width: root.width
        height: root.boxHeight
        radius: Theme.smallRadius
        color: root.focused ? Theme.paper : Theme.mist
        border.width: root.focused || error.text ? 3 : 2
        border.color: error.text ? Theme.error : root.focused ? Theme.teal : Theme.outline

        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Item {
            id: textArea

            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20 + root.trailingRoom

            Label {
                id: hint

                anchors.fill: parent
                font: root.font
                color: Theme.softInk
                horizontalAlignment: root.horizontalAlignment
                wrap: false
                minimumSize: 16
            }
        }
    }

    BodyText {
        id: error

        x: 6
        y: box.y + box.height + (text ? 4 : 0)
        width: root.width - 12
        size: Theme.smallSize
        color: Theme.error
        horizontalAlignment: Qt.AlignLeft
    }
}
