pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// A bin with a spelling on its plate. Each word that it is given is listed on its side, and something sprouts from it.
SceneObject {
    id: bin

    property alias art: body.source
    property url sprout
    property alias interactable: button.interactable
    readonly property alias group: group

    width: 340; height: 320
    visible: false

    SortGroupBehaviour {
        id: group

        button: button
        title: title
        value: value
        valueBackground: valueBackground
        titleImage: plate
        defaultSprite: Qt.resolvedUrl("plate.svg")
        correctSprite: Qt.resolvedUrl("plate-right.svg")
        incorrectSprite: Qt.resolvedUrl("plate-wrong.svg")
        wordTemplate: chip
        wordParent: chips
        idleWiggler: wiggler
    }
    IdleWiggler { id: wiggler; enabled: false; idleTime: 9; angle: 3 }
    ClipAnimator { SquashClip {} ShakeClip {} }

    Repeater {
        model: [60, 170, -14, 244]

        Picture {
            required property int index
            required property int modelData

            x: modelData; y: index < 2 ? -150 : -126; width: 110
            source: bin.sprout
            transformOrigin: Item.Bottom
            scale: chips.children.length > index ? 1 : 0

            Behavior on scale {
                SequentialAnimation {
                    PauseAnimation { duration: 900 }
                    NumberAnimation { duration: 600; easing.type: Easing.OutBack }
                }
            }
        }
    }

    Pressable {
        id: button

        anchors.fill: parent
        squash: 0.97

        Picture { id: body; anchors.fill: parent }
        Picture {
            id: plate

            x: 20; y: 32; width: 300; height: 108
            source: "plate.svg"

            ReadingText {
                id: title

                anchorMin: Qt.vector2d(0, 0.5); anchorMax: Qt.vector2d(1, 0.5)
                anchoredPosition: Qt.vector2d(0, 12)
                sizeDelta: Qt.vector2d(0, 160)
                size: 80
                minimumSize: 32
                wrap: false
            }
            Block {
                id: valueBackground

                anchorMin: Qt.vector2d(1, 0.5); anchorMax: Qt.vector2d(1, 0.5); pivot: Qt.vector2d(1, 0.5)
                anchoredPosition: Qt.vector2d(-14, 3)
                sizeDelta: Qt.vector2d(72, 68)
                radius: 20
                color: Theme.yellow

                ReadingText { id: value; anchors.fill: parent; size: 40; minimumSize: 24; wrap: false }
            }
        }
    }

    Flow { id: chips; x: 46; y: 166; width: 250; spacing: 8 }

    Component {
        id: chip

        Block {
            width: 120; height: 56
            radius: 16
            color: Theme.cream

            SortWordBehaviour { word: label }
            ReadingText { id: label; x: 6; y: -14; width: 108; height: 78; size: 38; minimumSize: 24; wrap: false }
            SequentialAnimation on scale {
                PropertyAction { value: 0 }
                PauseAnimation { duration: 700 }
                NumberAnimation { to: 1; duration: 300; easing.type: Easing.OutBack }
            }
        }
    }
}
