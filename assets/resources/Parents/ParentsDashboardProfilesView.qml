pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

DashboardPage {
    id: root

    readonly property real cardHeight: 520

    ParentsDashboardProfilesView {
        profilesContainer: cards
        profileElementTemplate: learnerCard
        emptyProfileElementTemplate: emptyCard
        fullNote: fullNote
    }

    Cells { id: cards; columns: 3; spacing: root.portrait ? 12 : 20 }
    BodyText { id: fullNote; objectName: "FullNote"; text: Texts.get("SelectProfileView.FullNote") }

    Component {
        id: learnerCard

        Panel {
            id: card

            width: cards.cellWidth
            height: root.cardHeight
            radius: Theme.radius - 6

            ProfileElement {
                nameText: name
                avatarIcon: avatar
                playAsUserText: play.label
                continueButton: play
                editButton: edit
                logoutButton: logout
                learnerProgressButtons: [progress]
                homeLayoutParent: edit
                schoolLayoutParent: logout
            }

            LayoutGroup {
                anchors.fill: parent
                flow: LayoutGroup.Vertical
                stretch: true
                spacing: 12
                padding: root.portrait ? 12 : Theme.margin

                Picture { id: avatar; height: 164 }
                Heading { id: name; height: 60; minimumSize: 20 }
                PillButton { id: play; objectName: "PlayAsButton"; text: Texts.get("ParentsDashboardProfilesView.PlayAsButton") }
                QuietButton { id: progress; objectName: "ProgressButton"; icon: "chart"; text: Texts.get("SelectProfileView.Progress") }
                QuietButton { id: edit; objectName: "EditButton"; icon: "edit"; text: Texts.get("SelectProfileView.EditButton") }
                QuietButton { id: logout; objectName: "LogoutButton"; icon: "exit"; text: Texts.get("ParentsDashboardAccountView.LogoutButton") }
            }
        }
    }

    Component {
        id: emptyCard

        Block {
            width: cards.cellWidth
            height: root.cardHeight
            radius: Theme.radius - 6
            color: Qt.alpha(Theme.paper, 0.6)
            borderWidth: 3
            borderColor: Theme.paper

            EmptyProfileElement { adProfileButton: add; addProfileText: caption }

            Pressable {
                id: add

                objectName: "AddLearnerButton"
                anchors.fill: parent

                Block {
                    id: disc

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -32
                    width: 112
                    height: 112
                    radius: 56
                    color: Qt.alpha(Theme.teal, 0.18)

                    Icon { anchors.centerIn: parent; name: "user-add"; size: 60; color: Qt.darker(Theme.teal, 1.15) }
                }
                Heading { id: caption; y: disc.y + disc.height + 20; width: add.width; size: 28; text: Texts.get("SelectProfileView.AddLearnerTitle") }
            }
        }
    }
}
