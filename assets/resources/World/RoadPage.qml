pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// A page of lesson flowers above a way that runs through the whole course. A turning leads off it, back to the left;
// the cards stand along the way in playing order.
MapPage {
    id: page

    property alias cardTemplate: view.contentButtonTemplate
    property color edgeColor
    property color surfaceColor
    property color markColor
    // What stands beside the way.
    property Component roadside
    readonly property rect turning: Qt.rect(Math.round((width - 900) / 2), 364, 900, 330)

    level: view.unitLevel

    WorldPageView {
        id: view

        lessonsContainer: flowers
        lessonButtonTemplate: Component { LessonFlower {} }
        contentsContainerTopRow: top
        contentsContainerBottomRow: bottom
        placeholderUnitName: sign.label
    }

    scenery: Item {
        RoadStretch { middle: page.turning.y + 50; across: page.width; bleed: page.bleed; height: 96; color: page.edgeColor }
        Picture { id: bend; x: page.turning.x; y: page.turning.y; source: "art/bend.svg"; color: page.edgeColor }
        RoadStretch { middle: page.turning.y + 50; across: page.width; bleed: page.bleed; height: 80; color: page.surfaceColor }
        Picture { anchors.fill: bend; source: "art/bend_surface.svg"; color: page.surfaceColor }
        Picture { anchors.fill: bend; source: "art/bend_marks.svg"; color: page.markColor }

        RoadStretch {
            id: marks

            readonly property int count: width / 72

            middle: page.turning.y + 50
            across: page.width
            bleed: page.bleed
            height: 7
            color: "transparent"

            Repeater {
                model: marks.count

                Rectangle {
                    required property int index

                    x: Math.round(index * marks.width / marks.count)
                    width: 36
                    height: 7
                    radius: 3
                    color: page.markColor
                }
            }
        }

        Repeater { model: 1; delegate: page.roadside }
    }

    Row {
        id: flowers

        anchors.horizontalCenter: parent.horizontalCenter
        y: 92 - 70 * scale
        spacing: page.width > 1200 ? 18 : 2
        // Between the corner buttons, however many lessons there are.
        scale: Math.min(1, (page.width - 240) / Math.max(1, width))
        transformOrigin: Item.Top
    }

    UnitSign { id: sign; x: page.turning.x + 752; y: 236 }

    Row { id: top; x: page.turning.x + 84; y: page.turning.y + 70 - height }
    Row { id: bottom; x: page.turning.x + 190; y: page.turning.y + 300 - height; width: 615; layoutDirection: Qt.RightToLeft }
}
