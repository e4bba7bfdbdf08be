import QtQuick
import Quillby

// A whole on-screen keyboard, for the bottom edge of its parent.
Block {
    id: root

    property alias input: keyboard.focus
    readonly property alias keyboard: keyboard
    readonly property alias themes: themes

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: pages.height
    blocksInput: true

    StyledKeyboard { id: keyboard; panels: [letters, symbols, accents, numbers]; backgroundColor: Theme.line }

    MyCustomKeyboard {
        id: themes

        oks: keyboard
        color: [Theme.line, Theme.paper, Theme.ink, "#c3e4e5", Theme.yellow, Theme.ink, Theme.grey, "#5d4a80"]
        spr: [Qt.resolvedUrl("art/key.svg"), Qt.resolvedUrl("art/roundKey.svg")]
    }

    ClipAnimator {
        Clip { name: "Idle"; length: 0.25; hold: true; Motion { y: [root.height, 0] } }
        Clip { name: "Away"; when: "Hide"; length: 0.25; hold: true; Motion { y: [0, root.height] } }
    }

    LayoutGroup {
        id: pages

        width: root.width
        flow: LayoutGroup.Wrap
        spacing: Theme.margin
        padding: Theme.gap

        KeyPanel {
            id: letters

            rows: ["qwertyuiop", "asdfghjkl", "zxcvbnm,."]
            turnText: "123"
            turnKey: OnScreenKeyboard.SecondPanel
        }

        KeyPanel {
            id: symbols

            visible: false
            rows: ["1234567890", "-_/:;()&+", "?!'\"#%*=$"]
            turnText: "àéñ"
            turnKey: OnScreenKeyboard.ThirdPanel
        }

        KeyPanel {
            id: accents

            visible: false
            rows: ["àáâäãåæçèé", "êëìíîïñòó", "ôöõøùúûüý"]
            turnText: "abc"
            turnKey: OnScreenKeyboard.FirstPanel
        }

        NumberPad { id: numbers; visible: false }
    }
}
