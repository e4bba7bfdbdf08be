import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

GrownUpPage {
    id: root

    title: Texts.get("ParentsGateView.Title")
    sheetWidth: portrait ? 600 : 880

    ParentsGateView {
        canvasGroup: root
        birthYearInputField: year
        backButton: root.backButton
        continueButton: proceed
        feedback: feedback
        onAnswerRefused: shake.restart()
    }

    SoundCue { sound: "Voice/ask-a-grown-up"; spoken: true; playWhenShown: true; delay: 0.3 }
    SoundCue { sound: "Sounds/wrong"; when: shake.running }
    SoundCue { sound: "Sounds/unlock"; when: !root.interactable }

    LayoutGroup {
        flow: LayoutGroup.Wrap
        spacing: 40

        LayoutGroup {
            width: 420
            flow: LayoutGroup.Vertical
            spacing: 20

            LayoutGroup {
                spacing: Theme.gap
                alignment: Qt.AlignBottom

                Tortoise { height: 128 }
                Icon { name: root.interactable ? "lock" : "unlock"; size: 72; color: Theme.purple }
            }

            BodyText { width: parent.width; text: Texts.get("ParentsGateView.AccessInstructions") }

            FormInput {
                id: year

                objectName: "BirthYear"
                width: 280
                boxHeight: 84
                hint: Texts.get("ParentsGateView.YearHint")
                contentType: InputField.IntegerNumber
                characterLimit: 4
                horizontalAlignment: Qt.AlignHCenter
                font.pixelSize: 48
                font.letterSpacing: 8
                transform: Translate { id: nudge }

                SequentialAnimation {
                    id: shake

                    NumberAnimation { target: nudge; property: "x"; to: -18; duration: 60 }
                    NumberAnimation { target: nudge; property: "x"; to: 0; duration: 600; easing.type: Easing.OutElastic }
                }
            }

            // Keeps its room, so that the button does not jump when a wrong answer is explained.
            SceneObject {
                width: parent.width
                height: 56

                BodyText { id: feedback; objectName: "GateFeedback"; anchors.fill: parent; size: Theme.smallSize; minimumSize: 14; color: Theme.error }
            }

            PillButton { id: proceed; objectName: "ContinueButton"; width: 280; text: Texts.get("ParentsGateView.ContinueButton") }
        }

        Block {
            width: pad.width + 40
            height: pad.height + 40
            radius: Theme.radius

            StyledKeyboard { focus: year }
            NumberPad { id: pad; anchors.centerIn: parent; keySize: 92 }
        }
    }
}
