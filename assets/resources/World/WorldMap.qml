import QtQuick
import Quillby
import Quillby.Kit

// What the maps of all courses share: sky and ground in layers, the row of pages, the page indicator and the corner
// buttons. Whatever is put inside goes over all of that.
SceneObject {
    id: map

    property alias courseVideoButton: view.courseVideoButton
    property alias nextWorldButton: view.nextWorldButton
    property alias previousWorldButton: view.previousWorldButton
    property alias gradeCertificate: view.gradeCertificate
    property alias mood: sky.mood
    // Stands on the horizon, and repeats.
    property url skyline: Qt.resolvedUrl("art/near_hills.svg")
    property bool verge: true

    anchors.fill: parent
    clip: true

    WorldView {
        id: view

        backButton: back
        logoutButton: logout
        parentsAreaButton: parents
        scrollBehaviour: carousel.scroller
        pageRow: carousel.pageRow
        progressBarBehaviour: indicator.behaviour
        certificateRewardVO: Assets.url("Voice/certificate")
        logoutVO: Assets.url("Voice/logout")
    }

    Sky { id: sky; clouds: false; sun: false }
    Prop { kind: "sun"; across: 1; offset: -90; lift: map.height - 150; height: 180 }
    ParallaxLayer { contents: carousel.contents; rate: 0.06; y: 6; tile: Qt.resolvedUrl("art/clouds.svg") }
    ParallaxLayer { contents: carousel.contents; rate: 0.14; y: 56; tile: Qt.resolvedUrl("art/far_hills.svg") }
    ParallaxLayer { contents: carousel.contents; rate: 0.4; y: ground.y + 2 - height; tile: map.skyline }

    Rectangle {
        id: ground

        y: 206
        width: map.width
        height: map.height - y
        gradient: Gradient {
            GradientStop { position: 0; color: "#abdb79" }
            GradientStop { position: 1; color: "#84c463" }
        }
    }

    TiledLayer {
        y: ground.y
        tile: Qt.resolvedUrl("art/lawn.svg")

        WorldResizeBehaviour { transformToResizeTo: carousel.contents }
        WorldFollowContentsBehaviour { contentsContainer: carousel.contents }
    }

    Carousel {
        id: carousel

        anchors.fill: parent
        progressBar: indicator.behaviour
        // Until the map has chosen its page.
        opacity: scroller.elementCount > 0 ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
    }

    ParallaxLayer {
        visible: map.verge
        contents: carousel.contents
        rate: 1.35
        y: map.height - height
        tile: Qt.resolvedUrl("art/verge.svg")
    }

    PageIndicator { id: indicator; scroller: carousel.scroller; opacity: carousel.opacity }

    BackButton { id: back; icon: "home" }
    BackButton { id: logout; objectName: "LogoutButton"; icon: "exit" }
    IconButton {
        id: parents

        objectName: "ParentsAreaButton"
        x: map.width - width - Theme.margin
        y: Theme.margin
        icon: "settings"
        color: Theme.purple
    }
}
