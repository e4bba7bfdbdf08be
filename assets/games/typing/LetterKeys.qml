pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// A keyboard for small hands: the letters where a real one has them, with the vowels picked out; a delete key; and Done.
CanvasGroup {
    id: root

    property alias field: keyboard.inputField
    readonly property alias keyboard: keyboard
    readonly property alias doneButton: done

    width: rows.width; height: rows.height
    visible: slide.enabled

    TypeOnScreenKeyboard { id: keyboard; animator: slide }
    ClipAnimator {
        id: slide

        enabled: false

        Clip { name: "Idle"; length: 0.45; hold: true; Motion { y: [320, -10, 0] } }
        Clip { name: "Away"; when: "Hide"; length: 0.35; hold: true; Motion { y: [0, 320] } }
    }

    component Key: RaisedButton {
        width: 92; height: 88
        radius: 20
        hitMargin: 3
        activeFocusOnTab: false
        sound: "Sounds/key"
    }
    Component {
        id: letterKey

        Key {
            id: key

            required property string modelData

            color: "aeiou".includes(modelData) ? "#ffe08a" : Theme.cream
            onClicked: keyboard.InputText(modelData)

            ReadingText { anchors.centerIn: parent; anchors.verticalCenterOffset: -7; size: 58; text: key.modelData }
        }
    }

    Column {
        id: rows

        spacing: 6

        Row { spacing: 7; Repeater { delegate: letterKey; model: "qwertyuiop".split("") } }
        Row {
            spacing: 7

            Repeater { delegate: letterKey; model: "asdfghjkl".split("") }
            Key {
                objectName: "DeleteKey"
                color: Theme.purple
                onClicked: keyboard.Backspace()

                Icon { anchors.centerIn: parent; name: "backspace"; size: 54; color: "white" }
            }
        }
        Row {
            x: 50
            spacing: 7

            Repeater { delegate: letterKey; model: "zxcvbnm".split("") }
            Key {
                id: done

                objectName: "DoneKey"
                width: 240
                // Dark enough for its white word to read at 4.5:1.
                color: "#2e7d3a"

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 54; color: "white" }
                    Heading { anchors.verticalCenter: parent.verticalCenter; size: 42; color: "white"; text: Texts.get("Phonics.Done") }
                }
                ClipAnimator { Clip { name: "Point"; length: 1.2; Motion { target: done; scale: [1, 1.14, 1]; cycles: 3 } } }
            }
        }
    }
}
