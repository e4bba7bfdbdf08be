import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    ParentsDashboardHomeView { learningProgramButton: programme; rateButton: rate; contactButton: contact }

    DashboardPage {
        id: page

        Panel {
            id: banner

            height: page.portrait ? 276 : 320
            radius: Theme.radius - 6
            color: Theme.cream

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.portrait ? 44 : 96
                spacing: 20

                Wordmark { anchors.horizontalCenter: parent.horizontalCenter; size: 62 }
                BodyText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.softInk; text: Texts.get("ParentsDashboardHomeView.Tagline") }
            }
            Giraffe { x: page.portrait ? 20 : 48; y: banner.height - height - 20; height: page.portrait ? 160 : 272 }
            Tortoise { x: banner.width - width - 36; y: banner.height - height - 20; height: page.portrait ? 84 : 120; mirrored: true }
        }

        Section {
            Cells {
                id: cells

                columns: page.portrait ? 1 : 2

                ActionRow {
                    id: programme

                    width: cells.cellWidth
                    icon: "book"
                    external: true
                    title: Texts.get("ParentsDashboardHomeView.LearningProgramButton")
                    description: Texts.get("ParentsDashboardHomeView.LearningProgramDescription")
                }
                ActionRow {
                    id: rate

                    width: cells.cellWidth
                    icon: "star"
                    tint: Theme.orange
                    external: true
                    title: Texts.get("ParentsDashboardHomeView.RateButton")
                    description: Texts.get("ParentsDashboardHomeView.RateDescription")
                }
                ActionRow {
                    id: contact

                    width: cells.cellWidth
                    icon: "mail"
                    tint: Theme.blue
                    title: Texts.get("ParentsDashboardHomeView.ContactButton")
                    description: Texts.get("ParentsDashboardHomeView.ContactDescription")
                }
                ActionRow {
                    width: cells.cellWidth
                    icon: "heart"
                    tint: Theme.pink
                    title: Texts.get("ParentsDashboardHomeView.CreditsButton")
                    description: Texts.get("ParentsDashboardHomeView.CreditsDescription")
                    onClicked: credits.visible = true
                }
            }
        }
    }

    GrownUpPage {
        id: credits

        visible: false
        title: Texts.get("CreditsView.Title")
        sheetWidth: 900
        backButton.onClicked: credits.visible = false

        BodyText { text: Texts.get("CreditsView.Thanks") }
        SceneObject { height: 4 }
        Fact { name: Texts.get("CreditsView.Fonts"); value: Texts.get("CreditsView.FontsBy") }
        Fact { name: Texts.get("CreditsView.Pictures"); value: Texts.get("CreditsView.PicturesBy") }
        Fact { name: Texts.get("CreditsView.Voice"); value: Texts.get("CreditsView.VoiceBy") }
        Fact { name: Texts.get("CreditsView.Instruments"); value: Texts.get("CreditsView.InstrumentsBy") }
        Note { horizontalAlignment: Qt.AlignHCenter; text: Texts.get("CreditsView.Licences") }
    }
}
