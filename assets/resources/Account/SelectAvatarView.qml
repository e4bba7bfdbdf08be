pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent
    blocksInput: true

    SelectAvatarView { avatarElementTemplate: cell; content: grid; backButton: page.backButton }
    SoundCue { sound: "Voice/choose-avatar"; spoken: true; playWhenShown: true; delay: 0.3 }

    GrownUpPage {
        id: page

        title: Texts.get("SelectAvatarView.Title")
        sheetWidth: 820

        LayoutGroup { id: grid; flow: LayoutGroup.Wrap; spacing: 22 }
    }

    Component {
        id: cell

        Pressable {
            id: button

            width: 160
            height: 160
            radius: 80
            sound: "Sounds/pop"
            resources: AvatarElement { icon: picture; selectButton: button; tickImage: tick }

            Picture { id: picture; anchors.fill: parent }
            ChosenMark { id: tick; anchors.margins: -7; radius: width / 2; inset: 2 }
        }
    }
}
