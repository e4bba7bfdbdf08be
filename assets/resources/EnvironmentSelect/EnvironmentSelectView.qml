import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    id: root

    anchors.fill: parent

    EnvironmentSelectView { homeEnvironmentButton: home; schoolEnvironmentButton: school }

    Backdrop { place: "meadow"; sun: false }
    SoundCue { sound: "Voice/home-or-school"; spoken: true; playWhenShown: true; delay: 1 }

    Giraffe {
        id: giraffe

        x: Math.max(16, choice.x - width - 16)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        height: Math.min(440, Math.max(270, (choice.x - 32) / 0.58))

        LookAtInputBehaviour { animator: giraffe.animator; referenceTransform: giraffe.head }
    }
    Meerkat {
        id: meerkat

        x: Math.min(root.width - width - 16, choice.x + choice.width + 28)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        height: 240
        mirrored: true
        initial: "Wave"

        TimedSequenceBehaviour { animator: meerkat.animator; SequenceTrigger { trigger: "Wave"; timeMin: 5; timeMax: 9 } }
    }

    Column {
        id: choice

        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.height > root.width ? -130 : -44
        spacing: 32

        Wordmark { anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 46; text: Texts.get("EnvironmentSelectView.Title") }
        Row {
            spacing: 32

            EnvironmentCard {
                id: home

                objectName: "HomeEnvironmentButton"
                color: Theme.purple
                picture: Qt.resolvedUrl("home.svg")
                text: Texts.get("EnvironmentSelectView.HomeButton")
            }
            EnvironmentCard {
                id: school

                objectName: "SchoolEnvironmentButton"
                color: Theme.teal
                picture: Qt.resolvedUrl("school.svg")
                text: Texts.get("EnvironmentSelectView.SchoolButton")
            }
        }
    }
}
