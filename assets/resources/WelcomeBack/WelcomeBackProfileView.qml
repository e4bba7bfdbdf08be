import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

Pressable {
    id: root

    width: 284
    height: 384
    radius: 44
    sound: "Sounds/pop"
    resources: WelcomeBackProfileView { avatar: avatar; profileName: name; playAsButton: root; playAsText: playAs }

    Panel { anchors.fill: parent; radius: root.radius; color: Theme.cream }
    Picture { id: avatar; x: 42; y: 28; width: 200; height: 200; ClipAnimator { BobClip {} } }
    Heading { id: name; x: 16; y: 230; width: root.width - 32; height: 66; size: 42; minimumSize: 18 }
    Block {
        x: 18
        y: 302
        width: root.width - 36
        height: 64
        radius: 32
        color: Qt.darker(Theme.teal, 1.3)

        Icon { x: 16; y: 15; name: "play"; size: 34; color: "white" }
        Heading { id: playAs; x: 52; y: 4; width: parent.width - 70; height: 56; size: 26; minimumSize: 15; color: "white"; text: Texts.get("WelcomeBackView.UserButton") }
    }
}
