import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    ConsentView { acknowledgementToggle: agree; confirmButton: confirm }

    GrownUpPage {
        title: Texts.get("ConsentView.Title")
        backButton.visible: false
        spacing: Theme.margin

        Picture { height: 120; source: Assets.url("Pictures/heart") }
        CheckBox { id: agree; objectName: "ConsentToggle"; text: Texts.get("ConsentView.AcknowledgeConsentToggle") }
        PillButton { id: confirm; objectName: "ConfirmButton"; color: Theme.purple; text: Texts.get("ConsentView.SubmitButton") }
    }
}
