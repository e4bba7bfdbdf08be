import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    LoginView {
        backButton: page.backButton
        loginForm: form
        emailField: email
        passwordField: password
        togglePassword: password.toggle
        submitButton: submit
        forgotPasswordButton: forgot
        cleverLoginButton: clever
        registerButton: register
        skipButton: skip
    }
    Form {
        id: form

        submitButton: submit
        fieldConfigs: [FieldConfig { field: emailValue }, FieldConfig { field: passwordValue }]
    }

    GrownUpPage {
        id: page

        title: Texts.get("LoginView.TitleSignIn")
        sheetWidth: 680

        FormInput {
            id: email

            objectName: "EmailField"
            contentType: InputField.EmailAddress

            LocalisedTextField { id: emailValue; fieldName: "email"; key: "NewLoginView.EmailField" }
            NullOrEmptyValidator { errorMessage: Texts.get("ServerErrorMessages.emailblank") }
        }
        PasswordInput {
            id: password

            objectName: "PasswordField"

            LocalisedTextField { id: passwordValue; fieldName: "password"; key: "NewLoginView.PasswordField" }
            NullOrEmptyValidator { errorMessage: Texts.get("ServerErrorMessages.passwordblank") }
        }
        PillButton { id: submit; objectName: "SubmitButton"; color: Theme.purple; text: Texts.get("LoginView.SubmitButton") }
        LayoutGroup {
            spacing: Theme.margin

            LinkButton { id: forgot; objectName: "ForgotPasswordButton"; text: Texts.get("LoginView.ForgotPassword") }
            LinkButton { id: skip; objectName: "SkipButton"; text: Texts.get("LoginView.SkipButton") }
        }
        Block { height: 2; color: Theme.line }
        PillButton { id: register; objectName: "RegisterButton"; color: Theme.teal; icon: "user-add"; text: Texts.get("LoginView.RegisterButton") }
        PillButton { id: clever; objectName: "CleverLoginButton"; color: Theme.mist; icon: "school"; text: Texts.get("LoginView.LoginUsingClever") }
    }
}
