import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// The word of a HalfWordLoop: the half that is given, beside a slot for the other. Joined, they become one tile.
SceneObject {
    id: word

    required property HalfWordLoop graph
    readonly property alias gap: gap

    width: 384; height: 128

    TileSlot { id: gap; x: word.graph.flipped ? 196 : 0; width: 188; visible: !word.graph.joined }
    Tile { x: 196 - gap.x; width: 188; visible: gap.visible; text: word.graph.given; label.size: 76 }
    Tile { anchors.fill: parent; visible: word.graph.joined; correct: visible; text: word.graph.correctWord; label.size: 84 }
    Sparkles { anchors.centerIn: parent; when: word.graph.joined }
}
