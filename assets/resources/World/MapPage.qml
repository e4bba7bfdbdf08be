import QtQuick
import Quillby

// One unit's page. What is put inside is drawn, and animated, only while the page is in or near the window.
SceneObject {
    id: page

    default property alias scene: scene.data
    // The row that it lies in.
    readonly property Row row: parent as Row
    // Half of the gap between two pages: this page draws the scenery there.
    readonly property real bleed: row ? row.spacing / 2 : 0
    // From the window's left edge.
    readonly property real offset: row && row.parent ? row.parent.x + x : 0

    Item { id: scene; anchors.fill: parent; visible: Math.abs(page.offset) < page.width + 2 * page.bleed }
}
