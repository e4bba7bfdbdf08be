import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// Put inside a character: it watches the finger, jumps when tickled and cheers with its page.
Pressable {
    id: root

    property bool cheering
    // The loop that it goes back to.
    property string resting: "Idle"
    readonly property Character character: parent as Character

    anchors.fill: parent
    activeFocusOnTab: false
    sound: "Sounds/boing"
    onClicked: character.animator.SetTrigger("Happy")
    onCheeringChanged: character.animator.SetTrigger(cheering ? "Cheer" : resting)
    resources: [
        LookAtInputBehaviour { animator: root.character.animator; referenceTransform: root.character.head }
    ]
}
