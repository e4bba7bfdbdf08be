import QtQuick
import Quillby
import Quillby.Kit

// The root of a game template: a place, its tune and the game's voice. The game component and its two machines are its
// children, and what the child plays with stands on a Stage.
SceneObject {
    id: scene

    property alias place: backdrop.place
    property alias mood: backdrop.mood
    readonly property alias backdrop: backdrop
    property string tune: "savannah"

    readonly property AudioConfig music: AudioConfig {
        audioClips: [Assets.url("Music/" + scene.tune)]
        loop: true
        volumeScale: 0.22
        playMode: AudioConfig.Override
    }
    readonly property alias speaking: narration.speaking

    anchors.fill: parent

    Narration { id: narration }
    Backdrop { id: backdrop; anchors.fill: parent }
}
