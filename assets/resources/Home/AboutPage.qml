import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The last card leads grown-ups to the web page about the courses.
HomePage {
    id: root

    readonly property alias card: card
    property alias url: card.openURL

    objectName: "AboutCard"
    place: "beach"
    mood: "sunset"
    color: Theme.blue
    title: Texts.get("HomeView.AboutTitle")
    subtitle: Texts.get("HomeView.AboutDescription")
    icon: "external-link"
    prompt: "Voice/home-grown-ups"
    rooms.visible: false
    resources: HomeMenuCard { id: card; openURLButton: root.boardButton; animator: root.animator }

    Row {
        parent: root.boardFace
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        spacing: 24

        Picture { width: 116; height: 116; source: Assets.url("Pictures/abc") }
        Picture { width: 116; height: 116; source: Assets.url("Pictures/book") }
        Picture { width: 116; height: 116; source: Assets.url("Pictures/pencil") }
    }
    Tortoise {
        x: root.leftSpot - width / 2
        y: root.ground - height + 30
        height: 180
        hat: "sun"

        Playmate { cheering: root.cheering }
    }
    Bird {
        x: root.rightSpot - width / 2
        y: root.ground - height + 30
        height: 180
        mirrored: true

        Playmate { cheering: root.cheering; sound: "Sounds/chirp" }
    }
}
