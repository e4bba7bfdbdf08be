import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    ParentsDashboardAccountDeleteView {
        passwordModal: question
        successModal: farewell
        passwordField: password
        togglePassword: password.toggle
        backButton: question.backButton
        passwordCancelButton: cancel
        deleteAccountButton: remove
        completeButton: complete
    }

    GrownUpPage {
        id: question

        title: Texts.get("ParentsDashboardAccountDeletionView.PasswordTitle")
        sheetWidth: 700
        spacing: Theme.margin

        LayoutGroup { Icon { name: "warning"; size: 72; color: Theme.red } }
        BodyText { text: Texts.get("ParentsDashboardAccountDeletionView.PasswordSubTitle") }
        PasswordInput { id: password; objectName: "DeletionPasswordField"; hint: Texts.get("ParentsDashboardAccountDeletionView.PasswordPlaceholder") }
        Cells {
            id: buttons

            spacing: Theme.gap

            PillButton { id: cancel; width: buttons.cellWidth; text: Texts.get("ParentsDashboardAccountDeletionView.PasswordCancel") }
            PillButton {
                id: remove

                objectName: "DeleteAccountButton"
                width: buttons.cellWidth
                color: Theme.red
                text: Texts.get("ParentsDashboardAccountDeletionView.PasswordDeletion")
            }
        }
    }

    GrownUpPage {
        id: farewell

        visible: false
        title: Texts.get("ParentsDashboardAccountDeletionView.SuccessTitle")
        spacing: Theme.margin
        backButton.visible: false

        LayoutGroup { Tortoise { height: 160 } }
        BodyText { text: Texts.get("ParentsDashboardAccountDeletionView.SuccessSubTitle") }
        PillButton { id: complete; color: Theme.purple; text: Texts.get("ParentsDashboardAccountDeletionView.SuccessContinue") }
    }
}
