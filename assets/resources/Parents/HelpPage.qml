import QtQuick
import Quillby
import Quillby.Kit

// The Help tab. Its two templates put the answers and the contacts side by side, or one above the other.
DashboardPage {
    id: root

    property bool sideBySide: false
    // A school's one contact would not fill a column.
    readonly property bool stacked: !sideBySide || portrait || school.visible
    readonly property bool rowsAcross: stacked && !portrait

    ParentsDashboardHelpView {
        descriptionTextLinkHandler: descriptionLinks
        termsAndPrivacyTextLinkHandler: legalLinks
        faqButton: faq
        deviceButton: device
        emailButton: email
        chatButton: chat
        phoneButton: phone
        phoneDisplayText: phone.descriptionLabel
        contactUsSchoolButton: school
        contactUsButtonsHolder: contacts
        contactUsTitleHolder: contactSection.titleLabel
    }

    Cells {
        id: sections

        columns: root.stacked ? 1 : 2
        spacing: 20

        Section {
            width: sections.cellWidth
            title: Texts.get("ParentsDashboardHelpView.Title")

            BodyText {
                size: 23
                richText: true
                horizontalAlignment: Qt.AlignLeft
                text: Texts.get("ParentsDashboardHelpView.Description")

                RichTextLinkHandler { id: descriptionLinks }
            }
            Cells {
                id: answers

                columns: root.rowsAcross ? 2 : 1

                ActionRow {
                    id: faq

                    width: answers.cellWidth
                    icon: "help"
                    external: true
                    title: Texts.get("ParentsDashboardHelpView.FaqButton")
                    description: Texts.get("ParentsDashboardHelpView.FaqDescription")
                }
                ActionRow {
                    id: device

                    width: answers.cellWidth
                    icon: "device"
                    tint: Theme.purple
                    title: Texts.get("ParentsDashboardHelpView.DeviceButton")
                    description: Texts.get("ParentsDashboardHelpView.DeviceDescription")
                }
            }
        }

        Section {
            id: contactSection

            width: sections.cellWidth
            title: Texts.get("ParentsDashboardHelpView.ContactUsTitle")

            Cells {
                id: contacts

                columns: root.rowsAcross ? 3 : 1

                ActionRow {
                    id: email

                    width: contacts.cellWidth
                    icon: "mail"
                    tint: Theme.blue
                    external: true
                    title: Texts.get("ParentsDashboardHelpView.EmailTitle")
                    description: Texts.get("ParentsDashboardHelpView.EmailDescription")
                }
                ActionRow {
                    id: chat

                    width: contacts.cellWidth
                    icon: "chat"
                    tint: Theme.pink
                    external: true
                    title: Texts.get("ParentsDashboardHelpView.ChatTitle")
                    description: Texts.get("ParentsDashboardHelpView.ChatDescription")
                }
                ActionRow {
                    id: phone

                    width: contacts.cellWidth
                    icon: "phone"
                    tint: Theme.green
                    external: true
                    title: Texts.get("ParentsDashboardHelpView.CallTitle")
                }
            }
            ActionRow {
                id: school

                icon: "school"
                tint: Theme.blue
                external: true
                title: Texts.get("ParentsDashboardHelpView.ContactUsSchoolButton")
                description: Texts.get("ParentsDashboardHelpView.ContactUsSchoolDescription")
            }
        }
    }

    BodyText {
        objectName: "LegalLinks"
        height: 48
        size: 23
        richText: true
        text: Texts.get("ParentsDashboardView.Legal")

        RichTextLinkHandler { id: legalLinks }
    }
}
