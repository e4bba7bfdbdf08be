import QtQuick
import Quillby
import Quillby.Kit

// A spelling lesson: its label on a bench or a dumpster, under its stars.
Pressable {
    id: root

    width: 320
    height: 250
    sound: "Sounds/pop"

    ZELContentButtonElement {
        button: root
        benches: [Qt.resolvedUrl("art/bench_oak.svg"), Qt.resolvedUrl("art/bench_teal.svg"), Qt.resolvedUrl("art/bench_rose.svg")]
        dumpsters: [Qt.resolvedUrl("art/dumpster_green.svg"), Qt.resolvedUrl("art/dumpster_blue.svg"), Qt.resolvedUrl("art/dumpster_purple.svg")]
        bench: bench
        dumpster: dumpster
        benchLabel: benchLabel
        dumpsterLabel: dumpsterLabel
        iconTransform: stars
        benchYOffset: 94
        dumpsterYOffset: 96
        filledStar: Qt.resolvedUrl("art/star_filled.svg")
        emptyStar: Qt.resolvedUrl("art/star_empty.svg")
    }

    component Caption: ReadingText { width: 216; height: 78; size: 54; minimumSize: 22; wrap: false }
    component Slot: Picture { width: 62; height: 62; visible: false }

    Picture { id: bench; y: 60; visible: false; Caption { id: benchLabel; x: 52; y: 18 } }
    Picture { id: dumpster; y: 60; visible: false; Caption { id: dumpsterLabel; x: 52; y: 56 } }

    SceneObject {
        id: stars

        anchoredPosition: Qt.vector2d(0, 0)

        Row {
            anchors.centerIn: parent
            spacing: 2

            Slot {} Slot {} Slot {} Slot {} Slot {} Slot {}
        }
    }
}
