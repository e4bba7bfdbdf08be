import QtQuick
import Quillby

// Covers the window and takes every touch.
CanvasGroup {
    anchors.fill: parent
    sortingOrder: SortingOrders.InputBlocker
    blocksInput: true
}
