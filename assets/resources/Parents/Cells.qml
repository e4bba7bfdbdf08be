import QtQuick
import Quillby
import Quillby.Kit

// Rows of equal cells. Give each child `cellWidth`.
LayoutGroup {
    property int columns: 2
    readonly property real cellWidth: Math.floor((width - (columns - 1) * spacing) / columns)

    flow: LayoutGroup.Wrap
    spacing: 12
    alignment: Qt.AlignTop | Qt.AlignHCenter
}
