import QtQuick

// A lesser action, as underlined words.
Pressable {
    property alias text: label.text
    property alias color: label.color
    readonly property alias label: label

    implicitWidth: label.implicitWidth + Theme.gap
    implicitHeight: 48
    hitMargin: 4
    targetGraphic: label

    BodyText { id: label; anchors.centerIn: parent; size: 24; color: Theme.link; font.underline: true }
}
