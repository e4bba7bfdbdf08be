import QtQuick
import Quillby

// One page of a Keyboard: three rows of characters, and the keys that every page has.
SceneObject {
    id: root

    // Ten, nine and nine characters.
    required property var rows
    // What the key that turns the page says, and the OnScreenKeyboard.SpecialKey that it is.
    required property string turnText
    required property int turnKey

    implicitWidth: column.width
    implicitHeight: column.height

    component KeyRun: Row {
        property alias model: repeater.model

        spacing: 8

        Repeater {
            id: repeater

            KeyCap {
                required property string modelData

                text: modelData
            }
        }
    }

    Column {
        id: column

        spacing: 8

        KeyRun { model: root.rows[0].split("") }

        Row {
            spacing: 8

            KeyRun { model: root.rows[1].split("") }
            KeyCap { icon: "backspace"; special: OnScreenKeyboard.Backspace }
        }

        Row {
            spacing: 8

            KeyCap { icon: "shift"; special: OnScreenKeyboard.Caps }
            KeyRun { model: root.rows[2].split("") }
        }

        Row {
            spacing: 8

            KeyCap { width: 100; text: root.turnText; special: root.turnKey }
            KeyCap { width: 100; icon: "down"; special: OnScreenKeyboard.Hide }
            KeyCap { icon: "left"; special: OnScreenKeyboard.Previous }
            KeyCap { width: 136; text: " " }
            KeyCap { icon: "right"; special: OnScreenKeyboard.Next }
            KeyCap { width: 100; text: "@" }
            KeyCap { width: 100; icon: "check"; special: OnScreenKeyboard.Submit }
        }
    }
}
