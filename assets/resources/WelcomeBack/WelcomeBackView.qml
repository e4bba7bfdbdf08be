import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    id: root

    anchors.fill: parent
    blocksInput: true

    WelcomeBackView { backButton: close; grownupButton: grownUps; profileContent: entries }
    SoundCue { sound: "Voice/who-is-playing"; spoken: true; playWhenShown: true; delay: 0.6 }

    Backdrop { place: "meadow"; mood: "morning"; sun: false }
    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 112; size: 58; text: Texts.get("WelcomeBackView.Title") }
    // Upright, three cards are wider than the screen, so they go in rows.
    LayoutGroup {
        id: entries

        readonly property bool portrait: root.height > root.width

        y: 212
        width: root.width
        height: portrait ? 832 : 400
        spacing: 32
        flow: portrait ? LayoutGroup.Wrap : LayoutGroup.Horizontal
    }

    Meerkat {
        id: meerkat

        x: 40
        y: root.height - 176
        height: 280
        shadow: false
        initial: "Wave"

        LookAtInputBehaviour { animator: meerkat.animator; referenceTransform: meerkat.head }
        TimedSequenceBehaviour { animator: meerkat.animator; SequenceTrigger { trigger: "Wave"; timeMin: 4; timeMax: 8 } }
    }
    Ladybird { x: root.width - width - 170; y: root.height - height - 24; height: 96; mirrored: true }

    BackButton { id: close; icon: "close" }
    PillButton {
        id: grownUps

        objectName: "GrownupButton"
        x: root.width - width - Theme.margin
        y: Theme.margin
        // Drawn for grown-ups, but a child touches it too.
        hitMargin: (Theme.touchSize - height) / 2
        color: Theme.mist
        icon: "group"
        label.size: 24
        text: Texts.get("WelcomeBackView.GrownupButton")
    }
}
