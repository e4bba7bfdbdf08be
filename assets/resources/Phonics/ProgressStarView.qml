import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// One star of the in-game bar. It pops and sparkles as it is lit.
SceneObject {
    width: 54; height: 54

    ProgressStarView { nonLitStar: hollow; litStar: gold }

    Star { id: hollow; size: parent.width }
    Star {
        id: gold

        size: parent.width
        visible: false
        lit: visible

        Sparkles { anchors.centerIn: parent; when: gold.lit; count: 8; size: 22; speed: 300 }
        SoundCue { sound: "Sounds/star"; when: gold.lit }
    }
}
