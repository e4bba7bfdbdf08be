pragma ComponentBehavior: Bound
import QtQuick
import Quillby

// The digits of an OnScreenKeyboard.
SceneObject {
    id: root

    property real keySize: 64

    implicitWidth: grid.width
    implicitHeight: grid.height

    Grid {
        id: grid

        columns: 3
        spacing: root.keySize / 8

        Repeater {
            model: 9

            KeyCap {
                required property int index

                width: root.keySize
                height: root.keySize
                text: index + 1
            }
        }

        KeyCap { width: root.keySize; height: root.keySize; icon: "backspace"; special: OnScreenKeyboard.Backspace }
        KeyCap { width: root.keySize; height: root.keySize; text: "0" }
        KeyCap { width: root.keySize; height: root.keySize; icon: "check"; special: OnScreenKeyboard.Submit }
    }
}
