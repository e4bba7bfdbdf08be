import QtQuick
import Quillby

// A button with no look of its own. Whatever is put inside squashes and sounds when it is touched.
Button {
    id: root

    default property alias content: body.data
    property string sound: "Sounds/tap"
    property real squash: 0.94
    property real radius: Theme.smallRadius

    FocusRing { radius: root.radius + 7 }
    SoundCue { sound: root.sound; when: root.pressed }

    Item {
        id: body

        anchors.fill: parent
        scale: root.pressed ? root.squash : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick * 1.5; easing.type: Easing.OutBack } }
    }
}
