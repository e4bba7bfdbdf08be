import QtQuick
import Quillby
import Quillby.Kit

// A compact button. It is highlighted while it is not interactable, which is how the menu marks the current tab.
Button {
    id: root

    property alias text: label.text
    property bool marksCurrent: false

    implicitWidth: label.implicitWidth + 40
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.marksCurrent && !root.interactable ? Theme.yellow : root.pressed ? Theme.line : Theme.mist
        border.color: Theme.outline
        opacity: root.interactable || root.marksCurrent ? 1 : 0.4
    }

    BodyText { id: label; x: 20; height: parent.height; size: 22 }
}
