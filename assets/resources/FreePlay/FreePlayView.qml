pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// A toy cupboard in the garden, with a tab along its top for each kind of thing.
SceneObject {
    id: root

    // A portrait window is too narrow for the tabs beside the title and for the cupboard: the tabs go on a row of their
    // own and the cupboard is drawn smaller.
    readonly property bool portrait: height > width

    anchors.fill: parent

    component Tab: Pressable {
        id: tab

        required property Shelves shelves
        property alias type: behaviour.tabType
        property alias color: background.color
        property alias text: label.text
        property string picture
        readonly property alias behaviour: behaviour

        y: shelves.visible ? 0 : 10
        width: 146
        height: 118
        squash: 0.96
        sound: "Sounds/toggle"
        resources: FreePlayTabButton {
            id: behaviour

            viewTitle: title
            background: background
            tabText: label
            tabContentsContainer: tab.shelves.view
            tabButton: tab
            tabType: FreePlayTabButton.Games
        }

        Behavior on y { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }

        Block { id: background; width: tab.width; height: tab.height + 40; radius: 30 }
        Picture { x: 41; y: 10; width: 64; height: 64; source: Assets.url(tab.picture) }
        Heading { id: label; x: 6; y: 74; width: tab.width - 12; height: 32; size: 25; minimumSize: 15; wrap: false }
    }

    FreePlayView { backButton: back; tabButtons: [gamesTab.behaviour, musicTab.behaviour, booksTab.behaviour, rewardsTab.behaviour] }

    Backdrop { place: "garden"; sun: false; clouds: false }
    Giraffe {
        id: giraffe

        x: cupboard.x - width + 10
        y: root.height - height - 30
        height: Math.min(460, cupboard.x / 0.58)
        visible: cupboard.x > 150

        LookAtInputBehaviour { animator: giraffe.animator; referenceTransform: giraffe.head }
    }
    Meerkat {
        id: meerkat

        x: cupboard.x + cupboard.width + 20
        y: root.height - height - 36
        height: 240
        visible: giraffe.visible
        mirrored: true

        LookAtInputBehaviour { animator: meerkat.animator; referenceTransform: meerkat.head }
    }

    Heading {
        id: title

        x: Math.max(back.x + back.width + 16, cupboard.x + 24)
        y: back.y
        width: (root.portrait ? root.width - Theme.margin : tabs.x - 12) - x
        height: back.height
        size: Theme.titleSize
        minimumSize: 24
        wrap: false
        horizontalAlignment: Qt.AlignLeft
    }
    Row {
        id: tabs

        x: root.portrait ? (root.width - width) / 2 : cupboard.x + cupboard.width - width - 44
        y: cupboard.y - gamesTab.height
        spacing: 8

        Tab { id: gamesTab; objectName: "GamesTab"; type: FreePlayTabButton.Games; shelves: games; color: "#ffc29e"; picture: "Pictures/puzzle"; text: Texts.get("FreePlayView.Games") }
        Tab { id: musicTab; objectName: "MusicTab"; type: FreePlayTabButton.Music; shelves: music; color: "#f8bfdc"; picture: "Pictures/music"; text: Texts.get("FreePlayView.Music") }
        Tab { id: booksTab; objectName: "BooksTab"; type: FreePlayTabButton.Book; shelves: books; color: "#ffe48c"; picture: "Pictures/books"; text: Texts.get("FreePlayView.Books") }
        Tab { id: rewardsTab; objectName: "RewardsTab"; type: FreePlayTabButton.Rewards; shelves: rewards; color: "#d3c2f0"; picture: "Pictures/gift"; text: Texts.get("FreePlayView.Rewards") }
    }

    // It runs off the bottom of the window, as its rows do.
    Panel {
        id: cupboard

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.portrait ? back.y + back.height + Theme.gap + gamesTab.height : 136
        width: 992
        height: root.height / scale
        radius: 40
        transformOrigin: Item.Top
        scale: Math.min(1, (root.width - Theme.margin) / width)

        Block { anchors.fill: parent; anchors.margins: 14; radius: 28; color: "#fdf0d5" }
        Item {
            x: 14
            y: 14
            width: cupboard.width - 28
            height: (root.height - cupboard.y) / cupboard.scale - y

            Shelves { id: games; prompt: "Voice/shelf-games"; lockedLine: "Voice/ask-a-grown-up"; frameColor: Theme.orange }
            Shelves { id: music; prompt: "Voice/shelf-music"; captioned: true }
            Shelves { id: books; prompt: "Voice/shelf-books"; captioned: true; bound: true }
            Shelves { id: rewards; prompt: "Voice/shelf-rewards"; lockedLine: "Voice/present-locked"; frameColor: Theme.purple }
        }
    }

    BackButton { id: back }
}
