import QtQuick
import Quillby

// A key of an OnScreenKeyboard, which colours it.
Pressable {
    id: root

    property alias text: label.text
    property alias icon: glyph.name
    property alias special: key.special

    implicitWidth: 64
    implicitHeight: 64
    activeFocusOnTab: false
    hitMargin: 3
    sound: "Sounds/key"
    squash: 0.88

    OnScreenKey { id: key; text: label; image: face }
    Picture { id: face; anchors.fill: parent; preserveAspect: false }

    Heading {
        id: label

        objectName: "Text"
        width: root.width
        height: root.height * 0.9
        size: root.height * (text.length > 1 ? 0.32 : 0.48)
    }

    Icon { id: glyph; anchors.centerIn: label; size: root.height * 0.5; color: label.color }
}
