pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent
    blocksInput: true

    SelectProfileView {
        profilesContainer: cards
        profileElementTemplate: learnerCard
        emptyProfileElementTemplate: emptyCard
        backButton: page.backButton
        fullNote: fullNote
    }

    GrownUpPage {
        id: page

        title: Texts.get("WelcomeBackView.Title")
        sheetWidth: 960

        LayoutGroup { id: cards; flow: LayoutGroup.Wrap; spacing: 24 }
        BodyText { id: fullNote; objectName: "FullNote"; text: Texts.get("SelectProfileView.FullNote") }
    }

    Component {
        id: learnerCard

        Card {
            width: 280
            height: 420

            ProfileElement { nameText: name; avatarIcon: avatar; editButton: edit; continueButton: play }

            Picture { id: avatar; x: 55; y: 24; width: 170; height: 170 }
            Heading { id: name; x: 16; y: 200; width: 248; height: 64; minimumSize: 18 }
            PillButton { id: play; x: 30; y: 274; width: 220; icon: "play"; text: Texts.get("SelectProfileView.PlayAsButton") }
            LinkButton { id: edit; anchors.horizontalCenter: parent.horizontalCenter; y: 358; text: Texts.get("SelectProfileView.EditButton") }
        }
    }
    Component {
        id: emptyCard

        Card {
            width: 280
            height: 420
            color: Theme.paper

            EmptyProfileElement { adProfileButton: add; addProfileText: caption }

            Pressable {
                id: add

                anchors.fill: parent

                Icon { x: 92; y: 124; name: "user-add"; size: 96; color: Theme.purple }
                Heading { id: caption; x: 16; y: 236; width: 248; size: 30; text: Texts.get("SelectProfileView.AddLearnerTitle") }
            }
        }
    }
}
