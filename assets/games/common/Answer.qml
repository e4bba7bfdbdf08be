import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// Something to tap or carry: a drawing with a word, or a word's picture, on it. Its children are drawn between the two.
// The graph deals it, shows it and sets its triggers: "Right", "Wrong", and "Sound" while its letters are said.
Draggable {
    id: answer

    property string text
    property var clip
    property url sprite
    // Which option it stands for, and its place among the answers.
    property int index
    property int place
    property bool shown: false

    property alias art: drawing.source
    readonly property alias tile: tile
    // How far below the middle of the drawing the tile sits.
    property real tileOffset: 14
    property int letterSize: 62
    // Whether it measures the largest letters at which its word fits, for a scene that gives the words of a round one
    // size: the least of these. Only such a scene asks, as the measures load the font at sizes that nothing else draws.
    property bool measuresFit: false
    // The largest letters at which its word fits: a tile grows as wide as its answer, and its label keeps 10 clear of
    // either edge.
    readonly property int fittingSize: measuresFit ? fitting.font.pixelSize - (fitting.contentWidth > width - 20 ? 1 : 0)
                                                   : letterSize
    readonly property bool isPicture: String(sprite) !== ""
    // Holds all that is seen, for a scene's own clips to move.
    readonly property alias body: body
    property alias clips: animator.clips
    // Sways while it waits.
    property bool lively: true
    default property alias decoration: decoration.data

    width: 192; height: 192
    hitMargin: 4
    canDrag: false
    interactable: false

    Item {
        anchors.fill: parent
        visible: scale > 0
        scale: answer.shown ? 1 : 0

        Behavior on scale {
            id: popping

            NumberAnimation {
                duration: popping.targetValue ? 340 + 50 * answer.place : 220
                easing.type: popping.targetValue ? Easing.OutBack : Easing.InBack
            }
        }

        Item {
            id: body

            anchors.fill: parent
            scale: answer.dragging ? 1.1 : answer.pressed ? 0.94 : 1

            Behavior on scale { NumberAnimation { duration: 90 } }

            Picture { id: drawing; anchors.fill: parent }
            Item { id: decoration; anchors.fill: parent }
            Tile {
                id: tile

                anchors.centerIn: parent
                anchors.verticalCenterOffset: answer.tileOffset
                width: answer.isPicture ? height : Math.min(answer.width, implicitWidth - 26)
                height: answer.isPicture ? 144 : 90
                radius: 30
                label.size: answer.letterSize
                visible: answer.isPicture || answer.text !== ""
                text: answer.isPicture ? "" : answer.text
                picture: answer.sprite
            }
        }
    }

    // The word at 100 gives the size in proportion, and the word drawn at that size says whether a letter that reaches
    // past its advance, as a bold "k" or "f" may, still leaves it inside.
    TextMetrics {
        id: atHundred

        font {
            family: Theme.readingFont; bold: true; preferShaping: false; hintingPreference: Font.PreferNoHinting
            pixelSize: 100
        }
        text: answer.measuresFit ? answer.text : ""
    }
    Text {
        id: fitting

        visible: false
        font {
            family: Theme.readingFont; bold: true; preferShaping: false; hintingPreference: Font.PreferNoHinting
            pixelSize: answer.measuresFit
                       ? Math.max(1, Math.floor(100 * (answer.width - 20) / Math.max(1, atHundred.advanceWidth)))
                       : answer.letterSize
        }
        text: answer.measuresFit ? answer.text : ""
    }

    Sparkles { id: sparkles; anchors.centerIn: parent }
    SoundCue { sound: "Sounds/pick-up"; when: answer.pressed && answer.canDrag }

    ClipAnimator {
        id: animator

        BobClip { target: body; autoplay: answer.lively }
        ShakeClip { name: "Wrong"; target: body }
        Clip { name: "Sound"; length: 0.55; Motion { target: body; scale: [1, 1.16, 1.16, 1]; y: [0, -20, -20, 0] } }
        Clip {
            name: "Right"; length: 0.5
            Motion { target: body; scale: [1, 1.22, 0.96, 1.05, 1] }
            ClipEvent { time: 0.05; target: sparkles; method: "Play" }
        }
    }
}
