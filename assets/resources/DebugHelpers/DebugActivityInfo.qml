import QtQuick
import Quillby
import Quillby.Kit

Card {
    x: Theme.gap
    y: Theme.gap
    z: 1
    width: info.width + 2 * Theme.gap
    height: info.height + Theme.gap

    DebugActivityInfoView { textField: info }
    BodyText { id: info; anchors.centerIn: parent; size: Theme.smallSize; richText: true; text: "Loading…" }
}
