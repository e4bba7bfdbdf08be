import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    RegistrationView {
        backButton: page.backButton
        title: page.titleLabel
        registrationForm: form
        emailField: email
        passwordField: password
        togglePassword: password.toggle
        copyPasswordField: copy
        toggleCopyPassword: copy.toggle
        passwordWarning: warning
        submitButton: submit
        termsButton: terms
        privacyButton: privacy
        signInButton: signIn
        continueButton: skip
    }
    Form {
        id: form

        submitButton: submit
        fieldConfigs: [FieldConfig { field: emailValue }, FieldConfig { field: passwordValue }, FieldConfig { field: copyValue }]
    }

    GrownUpPage {
        id: page

        sheetWidth: page.portrait ? 680 : 976

        LayoutGroup {
            id: columns

            flow: page.portrait ? LayoutGroup.Vertical : LayoutGroup.Horizontal
            spacing: 32

            LayoutGroup {
                width: page.portrait ? columns.width : columns.width - aside.width - columns.spacing
                flow: LayoutGroup.Vertical
                stretch: true
                spacing: 14

                FormInput {
                    id: email

                    objectName: "EmailField"
                    contentType: InputField.EmailAddress

                    LocalisedTextField { id: emailValue; fieldName: "email"; key: "NewRegistrationView.EmailField" }
                    NullOrEmptyValidator { errorMessage: Texts.get("ServerErrorMessages.emailblank") }
                }
                PasswordInput {
                    id: password

                    objectName: "PasswordField"

                    LocalisedTextField { id: passwordValue; fieldName: "password"; key: "NewRegistrationView.PasswordField" }
                }
                PasswordInput {
                    id: copy

                    objectName: "CopyPasswordField"

                    LocalisedTextField { id: copyValue; fieldName: "confirm_password"; key: "NewRegistrationView.CopyPasswordField" }
                }
                // Keeps its room, so that the button does not jump while someone types.
                SceneObject {
                    height: 30

                    BodyText { id: warning; anchors.fill: parent; size: Theme.smallSize; minimumSize: 14; color: Theme.softInk }
                }
                PillButton { id: submit; objectName: "SubmitButton"; color: Theme.purple; text: Texts.get("RegistrationView.SubmitButton") }
                LayoutGroup {
                    flow: LayoutGroup.Vertical

                    BodyText { size: Theme.smallSize; color: Theme.softInk; text: Texts.get("RegistrationView.LegalInfo") }
                    LayoutGroup {
                        spacing: Theme.gap

                        LinkButton { id: terms; objectName: "TermsButton"; text: Texts.get("RegistrationView.TermsButton") }
                        LinkButton { id: privacy; objectName: "PrivacyButton"; text: Texts.get("RegistrationView.PrivacyButton") }
                    }
                }
            }

            LayoutGroup {
                id: aside

                width: page.portrait ? columns.width : 340
                flow: LayoutGroup.Vertical
                stretch: true
                spacing: 12

                Card {
                    height: benefits.height
                    color: Theme.cream
                    borderColor: Theme.sand

                    LayoutGroup {
                        id: benefits

                        width: parent.width
                        flow: LayoutGroup.Vertical
                        stretch: true
                        padding: 20
                        spacing: 10

                        Heading { size: 26; text: Texts.get("RegistrationView.BenefitsTitle") }
                        Benefit { picture: "trophy"; text: Texts.get("RegistrationView.Benefits1Description") }
                        Benefit { picture: "rocket"; text: Texts.get("RegistrationView.Benefits2Description") }
                        Benefit { picture: "seedling"; text: Texts.get("RegistrationView.Benefits3Description") }
                    }
                }
                PillButton { id: skip; objectName: "SkipButton"; color: Theme.teal; icon: "play"; text: Texts.get("RegistrationView.SkipButton") }
                LinkButton { id: signIn; objectName: "SignInButton"; text: Texts.get("RegistrationView.LoginButton") }
            }
        }
    }
}
