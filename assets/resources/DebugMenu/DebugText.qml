import QtQuick
import Quillby.Kit

BodyText {
    size: 20
    horizontalAlignment: Qt.AlignLeft
    verticalAlignment: Qt.AlignTop
}
