import QtQuick

// A tile that is tapped.
Pressable {
    property alias text: tile.text
    property alias picture: tile.picture
    readonly property alias tile: tile
    readonly property alias label: tile.label

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight
    radius: tile.radius
    sound: "Sounds/pop"
    squash: 0.9
    hitMargin: 6
    targetGraphic: tile.face

    Tile { id: tile; anchors.fill: parent }
}
