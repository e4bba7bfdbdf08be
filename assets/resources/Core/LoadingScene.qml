import QtQuick
import Quillby
import Quillby.Kit

// The body of the two loading screens: a place, someone on their way through it, the spinner and a bar.
Overlay {
    id: root

    default property alias travellers: path.data
    property alias place: backdrop.place
    property alias mood: backdrop.mood

    sortingOrder: SortingOrders.LoadingScreen

    LoadingView { canvasGroup: root; circle: disc.circle; progressBarContainer: meter; progressBar: bar.fill; progressValue: percentage }

    Backdrop { id: backdrop; sun: false }
    SpinnerDisc { id: disc; anchors.horizontalCenter: parent.horizontalCenter; y: root.height - 620 }
    Row {
        id: path

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.groundLine - 12
        spacing: 36
    }
    Panel {
        id: meter

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        width: 580
        height: 72
        radius: 36

        ProgressBar { id: bar; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 440; height: 30 }
        Heading { id: percentage; x: 470; width: 96; height: meter.height; size: Theme.buttonSize }
    }
}
