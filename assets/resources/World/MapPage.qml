import QtQuick
import Quillby

// One unit's page. What is put inside is drawn, and animated, only while the page is in or next to the window.
SceneObject {
    id: page

    default property alias content: content.data
    // Goes behind the content. It exists only while the page is near, which keeps a long course quick to open.
    property Component scenery
    required property int level
    readonly property Row row: parent as Row
    // Half of the gap between two pages: this page draws the scenery there.
    readonly property real bleed: row ? row.spacing / 2 : 0
    readonly property real pitch: width + 2 * bleed
    readonly property bool near: level >= 0 && !!row && !!row.parent && Math.abs(row.parent.x + level * pitch) < pitch

    // Qt 6.4's Loader cannot instantiate a bound component.
    Repeater { model: page.near ? 1 : 0; delegate: page.scenery }
    Item { id: content; anchors.fill: parent; visible: page.near }
}
