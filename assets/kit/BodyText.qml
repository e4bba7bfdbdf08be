import QtQuick
import Quillby

// Sentences for grown-ups.
Label {
    property int size: Theme.bodySize

    color: Theme.ink
    linkColor: Theme.link
    font.family: Theme.headingFont
    font.weight: Font.Normal
    font.pixelSize: size
    lineHeight: 1.08
}
