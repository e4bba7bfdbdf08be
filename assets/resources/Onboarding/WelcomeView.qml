pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    id: root

    readonly property bool portrait: height > width
    readonly property int page: pages.scroller.currentPage

    anchors.fill: parent

    WelcomeView {
        scrollBehaviour: pages.scroller
        videoPlayers: [introduction.player, preview.player, closing.player]
        mbmVideo: Assets.url("Videos/welcome-reading")
        abcVideo: Assets.url("Videos/welcome-alphabet")
        existingCustomerButton: account.yesButton
        notAnExistingCustomerButton: account.noButton
        mbmButton: course.yesButton
        abcButton: course.noButton
        tryTheAppButton: tryIt
        loginButton: login
        returnButton: back
        leftButton: previous
        rightButton: next
        guestButton: guest
        createAccountButton: create
        cleverLoginButton: clever
        continueButton: skip
        continueText: skip.label
        initializingContainer: starting
    }
    AppPitchView { tryButton: tryIt; loginButton: login }

    Backdrop { place: "savannah"; mood: "morning"; sun: false }

    Carousel {
        id: pages

        anchors.fill: parent
        anchors.topMargin: 104
        anchors.bottomMargin: 160
        spacing: 40
        lerpSpeed: 9

        QuestionPage {
            id: account

            carousel: pages
            number: 0
            picture: Assets.url("Pictures/books")
            question: Texts.get("WelcomeView.ExistingCustomer")
            note: Texts.get("WelcomeView.LookAround")

            Giraffe {
                id: giraffe

                anchors.right: account.card.left
                anchors.rightMargin: -10
                anchors.bottom: account.card.bottom
                anchors.bottomMargin: -44
                height: Math.min(460, account.card.x / 0.58)
                visible: !root.portrait

                LookAtInputBehaviour { animator: giraffe.animator; referenceTransform: giraffe.head }
            }
            Meerkat {
                id: meerkat

                anchors.left: account.card.right
                anchors.leftMargin: 12
                anchors.bottom: account.card.bottom
                anchors.bottomMargin: -44
                height: 240
                visible: !root.portrait
                mirrored: true
                initial: "Wave"

                TimedSequenceBehaviour { animator: meerkat.animator; SequenceTrigger { trigger: "Wave"; timeMin: 5; timeMax: 9 } }
            }
        }
        VideoPage { id: introduction; carousel: pages; number: 1; video: Assets.url("Videos/welcome-intro") }
        QuestionPage {
            id: course

            carousel: pages
            number: 2
            picture: Assets.url("Pictures/abc")
            question: Texts.get("WelcomeView.AbcOrMbm")
            note: Texts.get("WelcomeView.AbcOrMbmNote")
        }
        VideoPage { id: preview; carousel: pages; number: 3 }
        VideoPage {
            id: closing

            carousel: pages
            number: 4
            video: Assets.url("Videos/welcome-outro")

            Panel {
                anchors.fill: closing.frame
                radius: closing.frame.radius
                opacity: tryIt.visible ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.gentle } }

                LayoutGroup {
                    anchors.fill: parent
                    flow: LayoutGroup.Vertical
                    spacing: 28

                    Picture { width: 140; height: 140; source: Assets.url("Pictures/glowing-star") }
                    Heading { size: 44; text: Texts.get("AppPitchView.Title") }
                    PillButton { id: tryIt; objectName: "TryTheAppButton"; visible: false; color: Theme.purple; icon: "next"; text: Texts.get("AppPitchView.TryButton") }
                }
                Confetti { anchors.centerIn: parent; when: tryIt.visible }
            }
        }
    }

    BackButton { id: back; size: 76 }
    Wordmark { anchors.horizontalCenter: parent.horizontalCenter; y: root.portrait ? 200 : 34; size: root.portrait ? 72 : 52 }
    PillButton { id: login; objectName: "LoginButton"; x: root.width - width - Theme.margin; y: Theme.margin; color: Theme.paper; icon: "user"; text: Texts.get("WelcomeView.SignInButton") }

    Item {
        id: arrows

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.portrait ? dots.y - 28 : pages.y + (pages.height - height) / 2
        width: root.portrait ? introduction.cardWidth : introduction.cardWidth + 208
        height: 82

        IconButton { id: previous; objectName: "LeftButton"; size: 76; icon: "left"; color: Theme.orange }
        IconButton { id: next; objectName: "RightButton"; x: arrows.width - width; size: 76; icon: "right"; color: Theme.orange }
    }

    Block {
        id: dots

        anchors.horizontalCenter: parent.horizontalCenter
        y: pages.y + (pages.height + introduction.cardHeight) / 2 + (root.portrait ? 56 : 20)
        width: 160
        height: 32
        radius: 16
        color: "#d9ffffff"

        Row {
            anchors.centerIn: parent
            spacing: 12

            Repeater {
                model: pages.scroller.elementCount

                Rectangle { required property int index; width: 16; height: 16; radius: 8; color: index === root.page ? Theme.purple : "#c9c3d6" }
            }
        }
    }

    LayoutGroup {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.portrait ? 56 : 28
        flow: root.portrait ? LayoutGroup.Vertical : LayoutGroup.Horizontal
        spacing: Theme.gap

        PillButton { id: guest; objectName: "GuestButton"; width: root.portrait ? 440 : 304; color: Theme.yellow; icon: "play"; text: Texts.get("WelcomeView.GuestButton") }
        PillButton { id: create; objectName: "CreateAccountButton"; width: guest.width; color: Theme.paper; text: Texts.get("LoginView.RegisterButton") }
        PillButton { id: clever; objectName: "CleverLoginButton"; width: guest.width; visible: root.page === 0; color: Theme.paper; text: Texts.get("LoginView.LoginUsingClever") }
        PillButton { id: skip; objectName: "ContinueButton"; width: guest.width; visible: root.page > 0 && !tryIt.visible; color: Theme.paper }
    }

    Block {
        id: starting

        anchors.fill: parent
        color: Theme.scrim
        blocksInput: true

        Panel {
            anchors.centerIn: parent
            width: 480
            height: 200

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 36 }
            Heading { y: 116; width: parent.width; size: 32; text: Texts.get("WelcomeView.Starting") }
        }
    }
}
