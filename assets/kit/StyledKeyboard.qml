import QtQuick
import Quillby

// An OnScreenKeyboard in the kit's colours.
OnScreenKeyboard {
    textColor: Theme.ink
    mainColor: Theme.paper
    specialColor: "#c3e4e5"
    backgroundColor: Theme.mist
    mainSprite: Qt.resolvedUrl("art/key.svg")
    specialSprite: Qt.resolvedUrl("art/key.svg")
}
