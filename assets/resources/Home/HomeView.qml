pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    id: root

    // A portrait window is too narrow for the name between the corner buttons, and for the arrows beside the rooms:
    // the name goes below the corner buttons, and the arrows above the rooms.
    readonly property bool portrait: height > width

    anchors.fill: parent

    HomeView {
        id: view

        starsTemplate: stars
        homeMenuCards: [alphabet.card, moonbeam.card, spelling.card, about.card]
        profileButtonImage: avatar
        profileButton: profile
        parentsButton: parents
        scrollBehaviour: pages.scroller
        rightButton: next
        leftButton: previous
        music: music
    }
    AudioSource { id: music; clip: Assets.url("Music/home"); loop: true; volume: 0.22 }

    // Shows when the carousel is pulled past an end.
    Sky { sun: false }

    Carousel {
        id: pages

        anchors.fill: parent
        spacing: 0
        lerpSpeed: 7

        AlphabetPage { id: alphabet; carousel: pages; inFront: view.isInFront }
        MoonbeamPage { id: moonbeam; carousel: pages; inFront: view.isInFront }
        SpellingPage { id: spelling; carousel: pages; inFront: view.isInFront }
        AboutPage { id: about; carousel: pages; inFront: view.isInFront; url: view.learningProgramUrl }
    }

    Wordmark { id: wordmark; objectName: "Wordmark"; anchors.horizontalCenter: parent.horizontalCenter; y: root.portrait ? 150 : 20; size: 50 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: wordmark.y + 76
        spacing: 10

        Repeater {
            model: pages.scroller.elementCount

            SmoothRectangle {
                required property int index

                width: index === pages.scroller.currentPage ? 40 : 16
                height: 16
                radius: 8
                color: index === pages.scroller.currentPage ? Theme.yellow : "#b0ffffff"
                border.width: 2
                border.color: "white"

                Behavior on width { NumberAnimation { duration: Theme.gentle } }
            }
        }
    }

    Pressable {
        id: profile

        objectName: "ProfileButton"
        x: Theme.margin
        y: Theme.margin - 6
        width: 108
        height: 108
        radius: 54

        Block { anchors.fill: parent; radius: 54; color: "white"; SoftShadow { radius: 54 } }
        Picture { id: avatar; anchors.fill: parent; anchors.margins: 5 }
    }
    PillButton {
        id: parents

        objectName: "ParentsButton"
        x: root.width - width - Theme.margin
        y: Theme.margin
        // Drawn for grown-ups, but a child touches it too.
        hitMargin: (Theme.touchSize - height) / 2
        color: Theme.mist
        icon: "group"
        label.size: 24
        text: Texts.get("WelcomeBackView.GrownupButton")
    }

    IconButton {
        id: previous

        objectName: "LeftButton"
        x: Theme.margin
        // In portrait, above the rooms of free play, which take the bottom 174 of every page.
        y: root.height - height - (root.portrait ? 174 + Theme.gap : 48)
        size: 100
        icon: "left"
        color: Theme.teal
        sound: "Sounds/swish"
    }
    IconButton {
        id: next

        objectName: "RightButton"
        x: root.width - width - Theme.margin
        y: previous.y
        size: 100
        icon: "right"
        color: Theme.teal
        sound: "Sounds/swish"
    }

    Component { id: stars; SceneObject { Twinkle { width: 200; height: 160; anchors.centerIn: parent; scale: 66 } } }
}
