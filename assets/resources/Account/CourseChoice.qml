import QtQuick
import Quillby
import Quillby.Kit

// A course to begin with: a sample of what it teaches, its name and whom it suits.
Pressable {
    id: root

    property alias sample: sample.text
    property alias title: title.text
    readonly property alias copy: copy
    readonly property alias tick: tick

    height: 290
    squash: 0.98
    sound: "Sounds/toggle"

    Card { id: card; anchors.fill: parent }
    Tile { id: sample; anchors.horizontalCenter: parent.horizontalCenter; y: 8; scale: 0.8 }
    Heading { id: title; y: 132; width: root.width; size: 32 }
    BodyText { id: copy; x: 18; y: 176; width: root.width - 36; height: 100; size: 22; minimumSize: 15; color: Theme.softInk }
    ChosenMark { id: tick; radius: card.radius }
}
