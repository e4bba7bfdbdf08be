import QtQuick
import Quillby

// Letters and words that a child reads: school letter shapes, and never a ligature.
Label {
    property int size: Theme.letterSize

    color: Theme.ink
    font.family: Theme.readingFont
    font.bold: true
    font.pixelSize: size
    font.preferShaping: false
}
