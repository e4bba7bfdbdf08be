import QtQuick
import Quillby
import Quillby.Kit

// A straight band of a map's way, centred on a line and carried past both edges of its page.
Rectangle {
    required property real middle
    required property real across
    required property real bleed

    x: -bleed
    y: middle - height / 2
    width: across + 2 * bleed + 1
}
