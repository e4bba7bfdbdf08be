import QtQuick
import Quillby
import Quillby.Kit

CanvasGroup {
    id: root

    anchors.fill: parent

    BookView {
        backButton: back
        canvasGroup: root
        audioButton: readAloud
        leftButton: previous
        rightButton: next
        pageTurner: PageTurner { book: pages; flipTime: 0.9 }
        book: pages
        audioSource: AudioSource {}
        bookPageButtonController: BookPageButtonController { pageSFX: Assets.url("Sounds/page-turn") }
    }

    Backdrop { place: "meadow"; mood: "morning"; sun: false }

    // The edges of the papers that are still to be turned.
    Item {
        anchors.fill: pages
        visible: pages.currentPaper < pages.paperCount

        SoftShadow { radius: 14; depth: 14 }
        Rectangle { x: 10; y: 9; width: pages.width; height: pages.height; radius: 12; color: Theme.sand }
        Rectangle { x: 5; y: 4; width: pages.width; height: pages.height; radius: 8; color: "#f5e9cf" }
    }

    PageCurlBook {
        id: pages

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        width: 730
        height: 704
    }

    BackButton { id: back }

    IconButton {
        id: readAloud

        objectName: "AudioButton"
        anchors.horizontalCenter: next.horizontalCenter
        y: Theme.margin
        size: 104
        icon: "speaker"
        color: Theme.orange

        IdleWiggler { idleTime: 6 }
    }

    IconButton {
        id: previous

        objectName: "LeftButton"
        anchors { right: pages.left; rightMargin: 22; verticalCenter: parent.verticalCenter }
        size: 104
        icon: "left"
        color: Theme.teal
    }

    IconButton {
        id: next

        objectName: "RightButton"
        anchors { left: pages.right; leftMargin: 26; verticalCenter: parent.verticalCenter }
        size: 104
        icon: "right"
        color: Theme.teal
    }
}
