pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// Benches in front of a garden fence or, later in the course, dumpsters in front of the alley's wall.
MapPage {
    id: page

    readonly property bool alley: view.isAlley

    level: view.unitLevel

    ZELWorldPageView {
        id: view

        contentButtonTemplate: Component { SpellingLesson {} }
        contentsContainerTopRow: top
        contentsContainerBottomRow: bottom
        placeholderUnitName: sign.label
    }

    component Strip: Item {
        id: strip

        property url tile

        x: -page.bleed
        width: page.width + 2 * page.bleed
        clip: true

        Row {
            Repeater {
                model: Math.ceil(strip.width / 360)

                Picture { source: strip.tile }
            }
        }
    }

    scenery: Item {
        width: page.width
        height: page.height

        Strip { y: 250; height: 520; visible: page.alley; tile: Qt.resolvedUrl("art/paving.svg") }
        Strip { y: 252 - height; height: page.alley ? 150 : 130; tile: Qt.resolvedUrl(page.alley ? "art/wall.svg" : "art/hedge.svg") }

        // Hides the seam between two pages.
        Prop { kind: page.alley ? "tree" : "blossomTree"; across: 0; offset: -page.bleed; lift: 490; height: 270 }

        Prop { kind: page.alley ? "lamp" : "sunflower"; across: 1; offset: -80; lift: 470; height: page.alley ? 270 : 190 }
        Prop { kind: page.alley ? "crate" : "flowerBush"; across: 0; offset: 84; lift: 290; height: 90 }
        Prop { kind: page.alley ? "barrel" : "flowers"; across: 1; offset: -76; lift: 300; height: 100 }
        Prop { kind: page.alley ? "bin" : "pot"; across: 1; offset: 120; lift: 130; height: 130 }

        Meerkat { x: 24; y: 510; height: 190; hat: page.alley ? "cap" : "sun" }
        Tortoise { x: page.width - width - 12; y: 600; height: 96; mirrored: true; hat: page.alley ? "builder" : "" }
        Bird { x: page.width * 0.7; y: page.alley ? 50 : 84; height: 58; mirrored: true; shadow: false; skin: ["red", "", "yellow"][page.level % 3] }
    }

    UnitSign { id: sign; x: 16; y: 176 }

    Row { id: top; anchors.horizontalCenter: parent.horizontalCenter; y: 176; spacing: page.width * 0.05 }
    Row { id: bottom; anchors.horizontalCenter: parent.horizontalCenter; y: 432; spacing: page.width * 0.05 }
}
