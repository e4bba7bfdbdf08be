import QtQuick
import Quillby
import Quillby.Kit

// Every control of the kit at once.
SceneObject {
    anchors.fill: parent

    Backdrop { place: "garden" }
    BackButton {}

    Row {
        x: 140; y: Theme.margin; spacing: Theme.gap

        IconButton { icon: "help"; color: Theme.blue }
        IconButton { icon: "music"; color: Theme.pink }
        IconButton { icon: "play"; color: Theme.green }
        IconButton { icon: "star"; color: Theme.yellow }
        Star { size: 72; lit: true }
        Star { size: 72 }
    }

    LayoutGroup {
        x: Theme.margin; y: 150; width: 680; flow: LayoutGroup.Wrap; spacing: 20

        TileButton { text: "g" }
        Tile { text: "fish"; correct: true }
        Tile { picture: Assets.url("Pictures/apple") }
        TileSlot {}
        PillButton { text: "Let's go!"; icon: "play" }
        PillButton { text: "Confirm"; color: Theme.purple }
        PillButton { text: "Delete"; color: Theme.red }
        PillButton { text: "Continue"; color: Theme.green }
        PillButton { text: "Not now"; color: Theme.mist }
        PillButton { text: "Far too many words"; color: Theme.orange; width: 200 }
        Spinner { x: 300; y: 400 }
    }

    Panel {
        x: parent.width - width - Theme.margin; y: Theme.margin; width: 600; height: 720

        ScrollPane {
            anchors.fill: parent; padding: 28; spacing: 12

            Heading { text: "For grown-ups" }
            FormInput { caption: "Email"; hint: "you@example.com"; error: "Please enter your email address." }
            PasswordInput { caption: "Password"; text: "secret" }
            LayoutGroup {
                spacing: Theme.gap

                ButtonMultiToggleController { toggleButtons: [letters.toggle, reading.toggle] }
                Choice { id: letters; text: "Letters" }
                Choice { id: reading; text: "Reading" }
                Switch {}
            }
            CheckBox { text: "I have read the terms"; isOn: true }
            Select { options: ["January", "February", "March"] }
            SlideBar { value: 0.4 }
            ProgressBar { value: 0.65 }
            LinkButton { text: "Forgot your password?" }
            Card { height: 90; BodyText { anchors.centerIn: parent; text: "A card" } }
        }
    }
}
