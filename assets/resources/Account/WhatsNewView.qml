import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    WhatsNewView { continueButton: next }

    GrownUpPage {
        title: Texts.get("WhatsNewView.Title")
        backButton.visible: false
        spacing: Theme.margin

        Benefit { picture: "abc"; text: Texts.get("WhatsNewView.Courses") }
        Benefit { picture: "books"; text: Texts.get("WhatsNewView.Books") }
        Benefit { picture: "gift"; text: Texts.get("WhatsNewView.Rewards") }
        PillButton { id: next; objectName: "ContinueButton"; color: Theme.purple; text: Texts.get("WhatsNewView.SubmitButton") }
    }
}
