import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The Account tab, at the width that its two templates give it.
DashboardPage {
    id: root

    ParentsDashboardAccountView {
        accountDetailsNoAccount: guest
        accountDetails: details
        changePassword: password
        emailText: email
        logoutButton: logout
        deleteButton: remove
        okImInButton: register
        termsButton: terms
        privacyButton: privacy
        oldPasswordField: oldPassword
        newPasswordField: newPassword
        toggleOldPassword: oldPassword.toggle
        toggleNewPassword: newPassword.toggle
        savePasswordButton: save
        forgotPasswordButton: forgot
        passwordChangeResult: result
        successColor: Qt.darker(Theme.green, 1.6)
        failureColor: Theme.error
    }

    Section {
        id: guest

        visible: false
        spacing: 20
        padding: 36

        LayoutGroup { Meerkat { height: 170 } }
        Heading { text: Texts.get("ParentsDashboardAccountView.GuestTitle") }
        LayoutGroup { BodyText { width: 560; text: Texts.get("ParentsDashboardAccountView.AccSubtitle") } }
        LayoutGroup { PillButton { id: register; color: Theme.purple; text: Texts.get("ParentsDashboardAccountView.AccOkImInButton") } }
    }

    Cells {
        id: cells

        visible: !guest.visible
        columns: root.portrait ? 1 : 2
        spacing: 20

        Section {
            id: details

            width: cells.cellWidth
            height: password.visible && !root.portrait ? Math.max(implicitHeight, password.height) : implicitHeight
            spacing: Theme.gap
            title: Texts.get("ParentsDashboardAccountView.AccountDetailsTitle")

            Note { text: Texts.get("ParentsDashboardAccountView.SignedInAs") }
            BodyText { id: email; height: 44; size: 30; minimumSize: 16; wrap: false; horizontalAlignment: Qt.AlignLeft }
            ActionRow { id: logout; icon: "exit"; tint: Theme.purple; title: Texts.get("ParentsDashboardAccountView.LogoutButton") }
            ActionRow {
                id: remove

                icon: "delete"
                tint: Theme.red
                title: Texts.get("ParentsDashboardAccountView.DeleteButton")
                description: Texts.get("ParentsDashboardAccountView.DeleteDescription")
            }
        }
        Section {
            id: password

            width: cells.cellWidth
            title: Texts.get("ParentsDashboardAccountView.ChangePasswordTitle")

            PasswordInput { id: oldPassword; objectName: "OldPasswordField"; caption: Texts.get("ParentsDashboardAccountView.OldPasswordField") }
            PasswordInput { id: newPassword; objectName: "NewPasswordField"; caption: Texts.get("ParentsDashboardAccountView.NewPasswordField") }
            BodyText { id: result; visible: text !== "" }
            PillButton { id: save; objectName: "SavePasswordButton"; color: Theme.purple; text: Texts.get("ParentsDashboardAccountView.SaveButton") }
            LinkButton { id: forgot; text: Texts.get("ParentsDashboardAccountView.ForgotPasswordButton") }
        }
    }

    LayoutGroup {
        spacing: Theme.gap

        QuietButton { id: terms; icon: "external-link"; text: Texts.get("ParentsDashboardAccountView.TermsButton") }
        QuietButton { id: privacy; icon: "external-link"; text: Texts.get("ParentsDashboardAccountView.PrivacyButton") }
    }
}
