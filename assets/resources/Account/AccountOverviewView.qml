pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    AccountOverviewView {
        backButton: page.backButton
        title: page.titleLabel
        description: description
        profilesElement: profiles
        accountDetailsElement: details
        accountDetailsPanel: detailsPanel
        somethingNotRightElement: contact
    }
    AccountOverviewProfilesElement {
        id: profiles

        title: profilesTitle
        profilesContainer: cards
        profileElementTemplate: cardTemplate
        addProfileContainer: offer
        addProfileButton: add
        guestButton: guest
    }
    AccountOverviewDetailsElement { id: details; emailText: address }
    AccountOverviewSomethingNotRightElement { id: contact; emailButton: email; callButton: call }

    Component {
        id: cardTemplate

        RaisedButton {
            id: card

            width: page.portrait ? 206 : 264
            height: 232
            radius: Theme.radius
            color: Theme.cream

            AccountOverviewProfileElement { nameText: name; classText: course; stepText: step; avatarIcon: avatar; continueButton: card }
            Picture { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 104; height: 104 }
            Heading { id: name; x: 12; y: 120; width: card.width - 24; height: 44; size: 28; minimumSize: 16 }
            BodyText { id: course; x: 12; y: 162; width: card.width - 24; height: 26; size: Theme.smallSize; minimumSize: 14; color: Theme.softInk }
            BodyText { id: step; x: 12; y: 188; width: card.width - 24; size: Theme.smallSize; color: Theme.softInk }
        }
    }

    GrownUpPage {
        id: page

        sheetWidth: 900
        spacing: 9

        BodyText { id: description; color: Theme.softInk }
        Heading { id: profilesTitle; size: 32 }
        LayoutGroup { id: cards; spacing: Theme.gap }
        LayoutGroup {
            id: offer

            flow: LayoutGroup.Vertical
            spacing: 8

            PillButton { id: add; color: Theme.purple; icon: "user-add"; text: Texts.get("AccountOverviewView.AddNewLearner") }
            LinkButton { id: guest; text: Texts.get("AccountOverviewView.GuestButton") }
        }
        LayoutGroup {
            id: detailsPanel

            spacing: Theme.gap

            Heading { size: 24; text: Texts.get("AccountOverviewView.AccountDetails") }
            BodyText { id: address; size: 24 }
        }
        Block { height: 2; color: Theme.line }
        Heading { size: 26; text: Texts.get("AccountOverviewView.SomethingNotRightTitle") }
        BodyText { size: Theme.smallSize; color: Theme.softInk; text: Texts.get("AccountOverviewView.SomethingNotRightBody") }
        LayoutGroup {
            spacing: Theme.gap

            PillButton { id: email; color: Theme.mist; icon: "mail"; text: Texts.get("AccountOverviewView.EmailUs") }
            PillButton { id: call; color: Theme.mist; icon: "phone"; text: Texts.get("AccountOverviewView.CallUs") }
        }
    }
}
