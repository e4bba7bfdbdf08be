import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

Overlay {
    id: root

    sortingOrder: SortingOrders.StartUp

    BootstrapView { canvasGroup: root; progressBarContainer: meter; progressBar: bar; progressValue: percentage; loadingDots: dots }

    Backdrop { place: "savannah"; mood: "morning"; sun: false }
    Wordmark { id: wordmark; anchors.horizontalCenter: parent.horizontalCenter; y: (root.height - 540) / 2; size: Math.min(108, root.width / 8.4) }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: wordmark.y + wordmark.height + 20
        size: Theme.buttonSize

        LocalisedText { key: "App.Tagline" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.groundLine
        spacing: 24

        Tortoise { anchors.bottom: parent.bottom; height: 130 }
        Giraffe { height: 280 }
        Meerkat { anchors.bottom: parent.bottom; height: 190; mirrored: true; initial: "Wave" }
    }

    // Placed by its rectangle transform, because code slides it away.
    Panel {
        id: meter

        anchorMin: Qt.vector2d(0.5, 0)
        anchorMax: Qt.vector2d(0.5, 0)
        anchoredPosition: Qt.vector2d(0, 80)
        sizeDelta: Qt.vector2d(560, 104)

        Row {
            x: 32
            y: 14

            Heading { size: Theme.bodySize; LocalisedText { key: "BootstrapView.Loading" } }
            Heading { id: dots; size: Theme.bodySize }
        }
        Heading { id: percentage; anchors.right: parent.right; anchors.rightMargin: 32; y: 14; size: Theme.bodySize }
        Rectangle { x: 30; y: 54; width: 500; height: 28; radius: 14; color: Theme.line }
        Block { id: bar; x: 30; y: 54; width: 500; height: 28; radius: 14; color: Theme.green }
    }
}
