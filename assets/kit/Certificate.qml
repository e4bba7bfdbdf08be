import QtQuick
import Quillby
import Quillby.Characters

// The certificate for a whole course, made out to the active learner. It springs up each time it is shown.
Panel {
    id: root

    // The reading course's; otherwise the alphabet's.
    property bool reading
    readonly property color tone: reading ? Theme.teal : Theme.pink

    implicitWidth: 760
    implicitHeight: 540
    color: Theme.cream
    borderWidth: 14
    borderColor: tone

    ClipAnimator { PopInClip { playing: root.visible; autoplay: true } }

    SmoothRectangle {
        anchors { fill: parent; margins: 26 }
        radius: 14
        color: "transparent"
        border { width: 4; color: Theme.yellow }
    }

    Star { x: 48; y: 46; lit: true }
    Star { x: root.width - width - 48; y: 46; lit: true }

    Heading { width: root.width; y: 48; text: Texts.get("Rewards.Congratulations") }

    Heading {
        width: root.width
        y: 96
        size: 66
        // Deep enough to read 4.5:1 on the cream.
        color: Qt.darker(root.tone, 1.4)
        text: Texts.get(root.reading ? "Rewards.Reader" : "Rewards.ABCS")
    }

    ReadingText {
        id: learner

        x: 90
        y: 184
        width: root.width - 180
        height: 120
        minimumSize: 30

        ProfileName { textComponent: learner }
    }

    SmoothRectangle { x: 130; y: 304; width: root.width - 260; height: 4; radius: 2; color: Theme.sand }

    ReadingText {
        x: 100
        y: 314
        width: root.width - 200
        height: 60
        size: 30
        minimumSize: 20
        text: Texts.get(root.reading ? "Rewards.MoonbeamCertificate" : "Rewards.AbcCertificate")
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 382
        height: 200
        source: Qt.resolvedUrl("art/rosette.svg")
    }

    Pressable {
        x: -106
        y: root.height - height + 56
        width: giraffe.width
        height: giraffe.height
        sound: "Sounds/boing"
        onClicked: giraffe.animator.SetTrigger("Happy")

        Giraffe { id: giraffe; height: 350; hat: "party"; initial: "Happy" }
    }

    Pressable {
        x: root.width - width + 80
        y: root.height - height + 56
        width: meerkat.width
        height: meerkat.height
        sound: "Sounds/cheer"
        onClicked: { meerkat.animator.SetTrigger("Happy"); confetti.Play() }

        Meerkat { id: meerkat; height: 270; hat: "crown"; mirrored: true; initial: "Wave" }
    }

    Confetti { id: confetti; x: root.width / 2; y: root.height / 2; count: 90; spread: 180; speed: 1600; playOnShow: true }
}
