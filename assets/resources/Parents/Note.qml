import QtQuick
import Quillby
import Quillby.Kit

// A quiet line that explains what stands above it.
BodyText {
    size: Theme.smallSize
    color: Theme.softInk
    horizontalAlignment: Qt.AlignLeft
}
