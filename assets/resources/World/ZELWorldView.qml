import QtQuick

// The spelling course: a garden on the edge of town, and then the town's back alley.
WorldMap {
    mood: "morning"
    skyline: Qt.resolvedUrl("art/town.svg")
    verge: false
}
