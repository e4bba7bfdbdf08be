import QtQuick
import Quillby

// A whole screen for grown-ups, landscape or portrait: a back button, a title and a sheet as tall as its content, which
// scrolls when the window is too short. The scene objects put inside are stacked and given the sheet's inner width.
CanvasGroup {
    id: root

    default property alias items: pane.items
    property alias title: title.text
    property alias spacing: pane.spacing
    property real sheetWidth: 640
    readonly property bool portrait: height > width
    readonly property alias backButton: back
    readonly property alias titleLabel: title
    readonly property alias sheet: sheet
    readonly property alias pane: pane
    readonly property real headerHeight: back.y + back.height + Theme.gap

    anchors.fill: parent

    GrownUpBackdrop {}

    Heading {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.y - root.headerHeight + back.y
        width: root.width - 2 * (back.x + back.width + Theme.gap)
        height: back.height
        size: Theme.titleSize - 6
        minimumSize: 24
    }

    Panel {
        id: sheet

        readonly property real room: root.height - root.headerHeight - Theme.margin
        readonly property real slack: room - height
        // A sheet that reaches under the corner spinner rises, where its room allows, to leave it a clear corner.
        readonly property bool reachesCorner: x + width > root.width - Theme.margin - Theme.cornerSpinnerSize - Theme.gap
        readonly property real cornerRoom: reachesCorner ? Theme.cornerSpinnerSize + Theme.gap : 0

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(root.headerHeight + Math.max(0, Math.min(slack * 0.3, slack - cornerRoom)))
        width: Math.min(root.sheetWidth, root.width - 2 * Theme.margin)
        height: Math.min(pane.implicitHeight + 16, room)

        ScrollPane { id: pane; anchors.fill: parent; anchors.topMargin: 8; anchors.bottomMargin: 8; padding: 32 }
    }

    BackButton { id: back; size: 76 }
}
