import QtQuick
import Quillby
import Quillby.Kit

// The root of a reward game: a place, its tune and a spoken invitation. What is put inside stands on a stage of
// 1024 by 768, in the middle of the screen, drawn smaller on a screen too narrow or too short for it.
SceneObject {
    id: toy

    default property alias content: stage.data
    property alias place: backdrop.place
    property alias mood: backdrop.mood
    property alias dressed: backdrop.dressed
    property alias sun: backdrop.sun
    property string tune: "party"
    property alias invitation: voice.sound

    anchors.fill: parent
    blocksInput: true

    AudioSource { clip: Assets.url("Music/" + toy.tune); loop: true; volume: 0.2; playOnEnable: true }
    SoundCue { id: voice; spoken: true; playWhenShown: true; delay: 0.5 }
    Backdrop { id: backdrop }
    SceneObject {
        id: stage

        readonly property real fit: Math.min(1, toy.width / width, toy.height / height)

        anchors.centerIn: parent
        width: 1024; height: 768
        localScale: Qt.vector3d(fit, fit, 1)
    }
}
