import QtQuick
import Quillby
import Quillby.Kit

// One course's party. Its children are the guests.
SceneObject {
    id: root

    property alias place: backdrop.place
    property alias mood: backdrop.mood
    default property alias guests: row.data

    anchors.fill: parent
    visible: false

    Backdrop {
        id: backdrop

        anchors.fill: parent
        sun: false

        Prop { kind: "bunting"; across: 0.25; lift: 664; height: 104; width: root.width / 2; preserveAspect: false }
        Prop { kind: "bunting"; across: 0.75; lift: 664; height: 104; width: root.width / 2; preserveAspect: false }
    }
    Row {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 464
        spacing: 28
    }
}
