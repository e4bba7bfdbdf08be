pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// The numbered circles under a map. It is drawn small and enlarged as a whole, to a size that a child can hit.
SceneObject {
    id: bar

    required property WorldScrollBehaviour scroller
    readonly property WorldProgressBarBehaviour behaviour: progress
    readonly property real zoom: 1.6
    // A circle's button, before the zoom.
    readonly property real reach: Math.ceil(Theme.touchSize / zoom)

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 4
    // The most it may take; the behaviour narrows it to whole circles.
    width: Math.min(560, (parent.width - 240) / zoom)
    height: 40
    scale: zoom
    transformOrigin: Item.Bottom

    WorldProgressBarBehaviour {
        id: progress

        scrollBehaviour: bar.scroller
        mask: mask
        progressBarTransform: strip
        contentsContainer: circles
        circleTemplate: circle
        ladybirdIndicator: marker
        leftArrowButton: left
        rightArrowButton: right
    }

    Rectangle {
        anchors.centerIn: parent
        width: bar.width * bar.zoom
        height: bar.height * bar.zoom
        scale: 1 / bar.zoom
        radius: height / 2
        color: Theme.cream

        SoftShadow { depth: 5 }
    }

    SceneObject {
        id: mask

        x: 2
        y: -40
        width: bar.width - 4
        height: bar.height + 40

        // Short of the mask, to hide the edge of the next slide's first circle.
        Item {
            width: mask.width - 8
            height: mask.height
            clip: true

            SceneObject {
                id: strip

                anchorMin: Qt.vector2d(0, 0)
                anchorMax: Qt.vector2d(0, 0)
                pivot: Qt.vector2d(0, 0)
                height: bar.height

                // Each circle's button is a child's touch across, and stands up into the room above the bar, so
                // that neighbours touch without overlapping.
                Row { id: circles; x: 8; y: bar.height - bar.reach; spacing: 0 }

                SceneObject {
                    id: marker

                    objectName: "Ladybird"
                    anchorMin: Qt.vector2d(0, 0.55)
                    anchorMax: Qt.vector2d(0, 0.55)
                    pivot: Qt.vector2d(0.5, 0)
                    width: ladybird.width
                    height: ladybird.height

                    Ladybird { id: ladybird; height: 30; shadow: false }
                }
            }
        }
    }

    PageArrow { id: left; objectName: "EarlierUnitsButton"; zoom: bar.zoom; x: -58; icon: "left"; visible: false }
    PageArrow { id: right; objectName: "LaterUnitsButton"; zoom: bar.zoom; x: bar.width - 6; icon: "right"; visible: false }

    Component {
        id: circle

        Pressable {
            id: button

            objectName: "Unit" + number.text
            width: bar.reach
            height: bar.reach
            squash: 0.85

            WorldProgressBarElement { elementButton: button; elementText: number; circleIcon: disc }

            // On the middle of the bar, below the middle of the button.
            Picture {
                id: disc

                anchoredPosition: Qt.vector2d(0, (bar.height - bar.reach) / 2)
                sizeDelta: Qt.vector2d(25, 25)
                source: "art/disc.svg"
                detail: bar.zoom
            }
            Heading { id: number; anchors.centerIn: disc; size: disc.width * 0.66 }
        }
    }
}
