import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    id: root

    anchors.fill: parent
    blocksInput: true

    UnlockActivitiesView { cancelButton: cancel; unlockButton: unlock }
    SoundCue { sound: "Sounds/pop"; playWhenShown: true }

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Panel {
        anchors.centerIn: parent
        width: Math.min(700, root.width - 2 * Theme.margin)
        height: content.height + 84
        color: Theme.cream

        Column {
            id: content

            x: 48
            y: 44
            width: parent.width - 96
            spacing: 20

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "unlock"; size: 84; color: Theme.teal }
            Heading { width: content.width; text: Texts.get("UnlockActivitiesView.Title") }
            BodyText { width: content.width; text: Texts.get("UnlockActivitiesView.TopDescription") }
            BodyText { width: content.width; color: Theme.softInk; text: Texts.get("UnlockActivitiesView.BottomDescription") }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 12
                spacing: 20

                PillButton { id: cancel; width: 230; text: Texts.get("UnlockActivitiesView.Cancel") }
                PillButton { id: unlock; width: 230; color: Theme.purple; text: Texts.get("UnlockActivitiesView.Unlock") }
            }
        }
    }
}
