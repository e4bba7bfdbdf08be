import QtQuick
import Quillby
import Quillby.Characters

// Something that is taken when a point of the stage comes near, and soon grows again.
SceneObject {
    id: prize

    default property alias content: body.data
    property point seeker
    property real radius: 90
    property alias sound: cue.sound
    property bool ripe: true
    readonly property bool near: Math.hypot(seeker.x - x - width / 2, seeker.y - y - height / 2) < radius

    signal taken

    objectName: "Prize"
    width: 90
    height: 90

    SoundCue { id: cue }

    ClipAnimator {
        Clip {
            length: 2.4; fade: 0; playing: prize.near || !prize.ripe
            onEntered: { cue.play(); stars.Play(); prize.taken() }
            Track { property: "ripe"; values: [false] }
            Motion { target: body; scale: [1, 1.3, 0, 0, 1.15, 1]; times: [0, 0.04, 0.1, 0.8, 0.93, 1] }
        }
    }

    Item { id: body; anchors.fill: parent }
    Sparkles { id: stars; anchors.centerIn: parent }
}
