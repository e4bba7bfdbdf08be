import QtQuick
import Quillby
import Quillby.Kit

// A question with a yes and a no.
WelcomePage {
    id: root

    property alias question: question.text
    property alias note: note.text
    property alias picture: picture.source
    readonly property alias yesButton: yes
    readonly property alias noButton: no
    readonly property alias card: card

    Panel {
        id: card

        anchors.centerIn: parent
        width: Math.min(660, root.cardWidth)
        height: root.cardHeight

        LayoutGroup {
            anchors.fill: parent
            flow: LayoutGroup.Vertical
            stretch: true
            padding: 32
            spacing: 14

            Picture { id: picture; height: 96 }
            Heading { id: question; size: 40 }
            BodyText { id: note; size: 24; color: Theme.softInk }
            LayoutGroup {
                padding: 6
                spacing: Theme.margin

                // In the order and colours of the app's own yes-or-not-yet dialog, which asks a new learner's question
                // again.
                PillButton { id: no; width: 230; color: Theme.teal; text: Texts.get("WelcomeView.No") }
                PillButton { id: yes; width: 230; color: Theme.purple; text: Texts.get("WelcomeView.Yes") }
            }
        }
    }
}
