pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// One card of the carousel: a place with a signboard in it, and the rooms of free play in front. Whatever is put inside
// stands between the two.
SceneObject {
    id: root

    required property Carousel carousel
    // Nothing covers the home screen.
    required property bool inFront
    default property alias cast: cast.data
    property alias place: backdrop.place
    property alias mood: backdrop.mood
    property color color
    property alias title: title.text
    property alias subtitle: subtitle.text
    // The pieces on the board's tiles, separated by spaces.
    property string sample
    property alias icon: play.icon
    property string prompt
    property bool cheering

    readonly property alias animator: animator
    readonly property alias boardButton: board
    readonly property alias boardFace: face
    readonly property alias starsHolder: starsHolder
    readonly property alias library: library
    readonly property alias media: media
    readonly property alias games: games
    readonly property alias prizes: prizes
    readonly property alias rooms: rooms
    // Where the cast stands: the middles of the two sides of the board, and the ground.
    readonly property real side: Math.min(420, 150 + width / 5)
    readonly property real leftSpot: width / 2 - side
    readonly property real rightSpot: width / 2 + side
    readonly property real ground: height - 140
    readonly property bool current: Math.round(x / width) === carousel.scroller.currentPage

    width: carousel.width
    height: carousel.height

    component RoomClip: Clip {
        id: clip

        required property Item room
        required property SoundCue line

        length: 1.7
        onEntered: root.cheering = true
        onExited: root.cheering = false

        ClipEvent { time: 0.1; onReached: clip.line.play() }
        Motion { target: clip.room; y: [0, -60, -20, -56, -24, -40, 0]; scale: [1, 1.3, 1.3, 1.3, 1.3, 1.3, 1]; rotation: [0, -7, 6, -6, 5, -3, 0] }
    }

    SoundCue { sound: root.prompt; spoken: true; delay: 0.6; when: root.current && root.inFront }
    SoundCue { sound: "Sounds/sparkle"; when: root.cheering }
    SoundCue { id: go; sound: "Voice/lets-go"; spoken: true }
    SoundCue { id: libraryLine; sound: "Voice/room-library"; spoken: true }
    SoundCue { id: mediaLine; sound: "Voice/room-music"; spoken: true }
    SoundCue { id: gamesLine; sound: "Voice/room-games"; spoken: true }
    SoundCue { id: prizesLine; sound: "Voice/room-prizes"; spoken: true }

    // Hidden while it is out of the window, which also stops everything in it.
    SceneObject {
        anchors.fill: parent
        visible: Math.abs(root.x + root.carousel.contents.x) < root.width
        clip: true

        ClipAnimator {
            id: animator

            Clip { name: "Idle"; length: 1.8; loop: true; frameRate: 15; Motion { target: play; scale: [1, 1.07, 1] } }
            Clip { name: "Pulse"; length: 1.4; Motion { target: board; scale: [1, 1.07, 1]; cycles: 2; origin: Qt.point(0.5, 1) } }
            Clip { name: "Enter"; triggers: ["Unlock"]; layer: 1; length: 1.1; Motion { target: tiles; y: [-70, 0, -20, 0]; opacity: [0, 1, 1, 1] } }
            Clip {
                name: "Play"
                length: 1.7
                onEntered: root.cheering = true
                onExited: root.cheering = false

                ClipEvent { time: 0.1; onReached: go.play() }
                Motion { target: board; scale: [1, 0.96, 1.08, 1.04, 1.08, 1.04, 1]; rotation: [0, 0, -2, 2, -1.5, 1, 0]; origin: Qt.point(0.5, 1) }
                Motion { target: tiles; y: [0, -26, 0]; cycles: 3 }
                Motion { target: play; scale: [1, 1.25, 1.15, 1.25, 1] }
            }
            RoomClip { name: "Book"; room: library; line: libraryLine }
            RoomClip { name: "Music"; room: media; line: mediaLine }
            RoomClip { name: "Games"; room: games; line: gamesLine }
            RoomClip { name: "Rewards"; room: prizes; line: prizesLine }
        }

        Backdrop { id: backdrop; sunAcross: 0.5 + (root.side - 20) / root.width }

        Repeater {
            model: [-174, 174]

            Block {
                required property int modelData

                x: root.width / 2 + modelData - width / 2
                y: board.y + 300
                width: 30
                height: root.ground - 14 - y
                radius: 10
                color: "#b07a4a"
                borderWidth: 4
                borderColor: "#8a5a34"
            }
        }

        Pressable {
            id: board

            objectName: root.objectName + "Button"
            x: (root.width - width) / 2
            y: root.ground - 498
            width: 480
            height: 420
            radius: 52
            squash: 0.97
            sound: "Sounds/pop"

            Block {
                width: board.width
                height: 350
                radius: 52
                color: Qt.darker(root.color, 1.45)

                SoftShadow { radius: 52; depth: 14 }
                Block { width: board.width; height: 340; radius: 52; color: Qt.darker(root.color, 1.3) }
                Heading { id: title; x: 24; y: 8; width: board.width - 48; height: 80; size: 58; minimumSize: 28; color: "white" }
                Block {
                    id: face

                    x: 16
                    y: 90
                    width: board.width - 32
                    height: 234
                    radius: 38
                    color: Theme.cream

                    BodyText { id: subtitle; x: 16; y: 8; width: face.width - 32; height: 40; size: 25; minimumSize: 16 }
                    Row {
                        id: tiles

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62
                        spacing: 14

                        Repeater {
                            model: root.sample ? root.sample.split(" ") : []

                            Tile {
                                required property int index
                                required property string modelData

                                width: modelData.length > 1 ? 124 : 104
                                height: 120
                                rotation: index % 2 ? 4 : -5
                                color: Theme.paper
                                edge: [Theme.pink, Theme.blue, Theme.yellow][index % 3]
                                text: modelData

                                ClipAnimator { BobClip {} }
                            }
                        }
                    }
                }
            }
            // The whole board is the button; this shows where to press.
            PlayMark { id: play; anchors.horizontalCenter: parent.horizontalCenter; y: 284 }
            SceneObject { id: starsHolder; anchors.centerIn: play }
            Confetti { anchors.centerIn: play; when: root.cheering }
        }

        Item { id: cast; anchors.fill: parent }

        Row {
            id: rooms

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height - height - 18
            spacing: 26

            RoomButton { id: library; objectName: "LibraryButton"; color: Theme.blue; picture: "Pictures/books"; text: Texts.get("HomeView.Library") }
            RoomButton { id: media; objectName: "MediaButton"; color: Theme.pink; picture: "Pictures/music"; text: Texts.get("HomeView.MediaRoom") }
            RoomButton { id: games; objectName: "GamesButton"; color: Theme.orange; picture: "Pictures/puzzle"; text: Texts.get("HomeView.GameRoom") }
            RoomButton { id: prizes; objectName: "PrizesButton"; color: Theme.purple; picture: "Pictures/gift"; text: Texts.get("HomeView.Prizes") }
        }
    }
}
