import QtQuick
import Quillby

Label {
    property int size: Theme.headingSize

    color: Theme.ink
    font.family: Theme.headingFont
    font.weight: Font.DemiBold
    font.pixelSize: size
}
