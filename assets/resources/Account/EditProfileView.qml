import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent
    blocksInput: true

    EditProfileView {
        unlockAllButton: unlock
        confirmButton: confirm
        deleteButton: remove
        backButton: page.backButton
        nameInputField: name
        setAvatarButton: portrait
        avatar: portrait.picture
        gameRoomVisibility: gameRoom
        workingOn: workingOn
    }

    GrownUpPage {
        id: page

        title: Texts.get("EditProfileView.Title")
        sheetWidth: 780
        spacing: 12

        SceneObject {
            id: identity

            height: 150

            AvatarButton { id: portrait; objectName: "AvatarButton"; size: 140 }
            FormInput {
                id: name

                objectName: "NameField"
                x: 168
                y: 18
                width: identity.width - x
                caption: Texts.get("AddProfileView.ProfileNameField")
            }
        }
        SettingRow {
            caption: Texts.get("EditProfileView.WorkingOn")
            resources: ButtonMultiToggleController { id: workingOn; toggleButtons: [abc.toggle, moonbeam.toggle]; currentActiveButton: -1 }

            Choice { id: abc; width: 224; text: Texts.get("EditProfileView.AbcTitle") }
            Choice { id: moonbeam; width: 224; text: Texts.get("EditProfileView.MoonbeamTitle") }
        }
        SettingRow {
            caption: Texts.get("EditProfileView.GameRoomVisibility")
            resources: ButtonMultiToggleController { id: gameRoom; toggleButtons: [shown.toggle, hidden.toggle] }

            Choice { id: shown; width: 224; text: Texts.get("EditProfileView.Visible") }
            Choice { id: hidden; width: 224; text: Texts.get("EditProfileView.Hidden") }
        }
        SettingRow {
            caption: Texts.get("EditProfileView.UnlockActivities")

            PillButton { id: unlock; objectName: "UnlockAllButton"; icon: "unlock"; text: Texts.get("EditProfileView.UnlockAllButton") }
        }
        Block { height: 2; color: Theme.line }
        LayoutGroup {
            spacing: 40
            padding: 6

            LinkButton { id: remove; objectName: "DeleteButton"; color: Theme.error; text: Texts.get("EditProfileView.DeleteButton") }
            PillButton { id: confirm; objectName: "ConfirmButton"; width: 280; color: Theme.purple; text: Texts.get("EditProfileView.SubmitButton") }
        }
    }
}
