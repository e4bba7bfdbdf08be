import QtQuick
import Quillby.Characters

// A dialog that the meerkat looks over.
DialogSheet {
    sheetWidth: 780
    headroom: 170

    Meerkat { anchors.horizontalCenter: parent.horizontalCenter; y: -186; height: 300; shadow: false; initial: "Wave" }
}
