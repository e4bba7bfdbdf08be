import QtQuick
import Quillby
import Quillby.Kit

// A page of the welcome carousel. Only the current one takes the pointer and the keyboard.
CanvasGroup {
    id: root

    required property Carousel carousel
    required property int number
    // The picture or the question in the middle, which leaves room for the arrows on either side.
    readonly property real cardWidth: Math.min(800, width - (height > width ? 48 : 256))
    readonly property real cardHeight: (cardWidth - 24) * 9 / 16 + 24

    width: carousel.width
    height: carousel.height
    blocksRaycasts: carousel.scroller.currentPage === number
}
