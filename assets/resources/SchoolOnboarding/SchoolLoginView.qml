import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    SchoolLoginView {
        backButton: page.backButton
        loginForm: form
        emailField: email
        passwordField: password
        togglePassword: password.toggle
        submitButton: login
        cleverLoginButton: clever
        googleLoginButton: google
    }
    Form {
        id: form

        submitButton: login
        fieldConfigs: [FieldConfig { field: emailValue }, FieldConfig { field: passwordValue }]
    }

    GrownUpPage {
        id: page

        title: Texts.get("SchoolLoginView.Title")
        sheetWidth: 720

        BodyText { text: Texts.get("SchoolLoginView.Subtitle") }
        FormInput {
            id: email

            objectName: "EmailField"

            LocalisedTextField { id: emailValue; fieldName: "email"; key: "NewSchoolLoginView.EmailField" }
            NullOrEmptyValidator { errorMessage: Texts.get("SchoolServerErrorMessages.emailblank") }
        }
        PasswordInput {
            id: password

            objectName: "PasswordField"

            LocalisedTextField { id: passwordValue; fieldName: "password"; key: "NewSchoolLoginView.PasswordField" }
            NullOrEmptyValidator { errorMessage: Texts.get("SchoolServerErrorMessages.passwordblank") }
        }
        PillButton { id: login; objectName: "LoginButton"; color: Theme.purple; text: Texts.get("LoginView.SubmitButton") }
        BodyText { color: Theme.softInk; text: Texts.get("SchoolLoginView.Or") }
        PillButton { id: clever; objectName: "CleverLoginButton"; color: Theme.blue; icon: "school"; text: Texts.get("LoginView.LoginUsingClever") }
        PillButton { id: google; objectName: "GoogleLoginButton"; color: Theme.teal; icon: "user"; text: Texts.get("SchoolLoginView.GoogleButton") }
    }
}
