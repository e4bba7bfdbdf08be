import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    ForgottenPasswordView { backButton: page.backButton; inputField: email; resetPasswordButton: reset }

    GrownUpPage {
        id: page

        title: Texts.get("LoginView.ForgotPassword")
        sheetWidth: 680
        spacing: Theme.margin

        Picture { height: 120; source: Assets.url("Pictures/key") }
        BodyText { text: Texts.get("ForgottenPasswordView.EnterEmail") }
        FormInput { id: email; objectName: "EmailField"; contentType: InputField.EmailAddress; hint: Texts.get("ForgottenPasswordView.Email") }
        PillButton { id: reset; objectName: "ResetPasswordButton"; color: Theme.purple; text: Texts.get("ForgottenPasswordView.ResetPassword") }
    }
}
