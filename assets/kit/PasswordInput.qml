import QtQuick
import Quillby

// A masked text box with an eye that shows what is typed.
FormInput {
    id: root

    readonly property alias toggle: toggle

    contentType: eye.isOn ? InputField.Standard : InputField.Password
    trailingRoom: 48

    Pressable {
        id: button

        objectName: "TogglePassword"
        x: root.width - width - 4
        y: root.box.y
        width: root.boxHeight
        height: root.boxHeight
        activeFocusOnTab: false
        sound: "Sounds/toggle"
        squash: 0.8

        ToggleButton { id: eye; button: button }
        ButtonSingleToggleController { id: toggle; toggleButton: eye }
        Icon { anchors.centerIn: parent; name: eye.isOn ? "eye" : "eye_off"; size: 34; color: Theme.softInk }
    }
}
