import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent
    blocksInput: true

    AddProfileView {
        confirmButton: confirm
        backButton: page.backButton
        nameInputField: name
        setAvatarButton: choose
        setAvatarIconButton: portrait
        avatar: portrait.picture
    }

    GrownUpPage {
        id: page

        title: Texts.get("AddProfileView.AddANewLearner")

        LayoutGroup { AvatarButton { id: portrait; objectName: "AvatarButton" } }
        LayoutGroup { LinkButton { id: choose; text: Texts.get("SelectAvatarView.Title") } }
        FormInput { id: name; objectName: "NameField"; caption: Texts.get("AddProfileView.AddName") }
        PillButton { id: confirm; objectName: "ConfirmButton"; color: Theme.purple; text: Texts.get("AddProfileView.SubmitButton") }
    }
}
