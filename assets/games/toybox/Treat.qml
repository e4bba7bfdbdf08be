import QtQuick
import Quillby
import Quillby.Characters

// Something to give to an animal, by dragging it there or with a tap. Another pops up in its place.
SceneObject {
    id: treat

    default property alias content: body.data
    property alias target: handle.target
    property alias reach: handle.reach
    readonly property alias away: handle.away

    signal offered
    signal withdrawn
    signal given

    objectName: "Treat"
    width: 120
    height: 120
    z: away ? 2 : 1
    transform: Translate { x: handle.pull.x; y: handle.pull.y }

    ToyHandle {
        id: handle

        onGrabbed: { pickUp.play(); treat.offered() }
        onReleased: { drop.play(); treat.withdrawn() }
        onDelivered: { motion.Play("PopIn"); treat.given() }
    }

    SoundCue { id: pickUp; sound: "Sounds/pick-up" }
    SoundCue { id: drop; sound: "Sounds/drop" }
    ClipAnimator { id: motion; PopInClip { target: body } }

    Item {
        id: body

        anchors.fill: parent
        scale: handle.held ? 1.18 : 1

        Behavior on scale { NumberAnimation { duration: 120 } }
    }
}
