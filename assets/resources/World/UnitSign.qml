import QtQuick
import Quillby
import Quillby.Kit

// A wooden sign with the unit's number.
Item {
    readonly property Label label: number

    implicitWidth: board.width
    implicitHeight: board.height

    Prop { id: board; kind: "sign"; height: 132; x: 0; y: 0 }
    Heading { id: number; y: 6; width: board.width; height: 70; size: 56 }
}
