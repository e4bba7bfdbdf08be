pragma Singleton
import QtQuick

// The colours, fonts and sizes that every view shares.
QtObject {
    // The same values as CoreDefines::Colors.
    readonly property color purple: Qt.rgba(0.54, 0.45, 0.67, 1)
    readonly property color pink: Qt.rgba(0.91, 0.46, 0.69, 1)
    readonly property color blue: Qt.rgba(0.26, 0.60, 0.81, 1)
    readonly property color red: Qt.rgba(0.82, 0.31, 0.31, 1)
    readonly property color yellow: Qt.rgba(0.96, 0.82, 0.27, 1)
    readonly property color orange: Qt.rgba(0.96, 0.49, 0.27, 1)
    readonly property color teal: Qt.rgba(0.22, 0.62, 0.64, 1)
    readonly property color green: Qt.rgba(0.53, 0.71, 0.38, 1)
    readonly property color grey: Qt.rgba(0.35, 0.33, 0.37, 1)

    // Text. Each has a contrast of at least 4.5:1 on paper, cream and mist.
    readonly property color ink: "#352e45"
    readonly property color softInk: "#686278"
    readonly property color link: "#1c6a9f"
    readonly property color error: "#b8322f"

    // Surfaces
    readonly property color paper: "#ffffff"
    readonly property color cream: "#fff8e8"
    readonly property color sand: "#e6cfa1"
    readonly property color mist: "#eff4f5"
    readonly property color line: "#d9e0e6"
    readonly property color outline: "#8f8ba0"
    readonly property color shadow: "#1a2b2140"
    readonly property color scrim: "#992b2140"

    readonly property string headingFont: "Fredoka"
    readonly property string readingFont: "Andika"
    readonly property int titleSize: 52
    readonly property int headingSize: 38
    readonly property int buttonSize: 30
    readonly property int bodySize: 26
    readonly property int smallSize: 21
    readonly property int letterSize: 80

    // The least size of an answer, of a child's other buttons, and of a grown-up's controls.
    readonly property int answerSize: 112
    readonly property int touchSize: 88
    readonly property int controlHeight: 64
    readonly property int margin: 24
    readonly property int gap: 16
    readonly property int radius: 32
    readonly property int smallRadius: 18
    // The spinner that sits in the window's bottom right corner, a margin in, while a request runs.
    readonly property int cornerSpinnerSize: 84
    // Where feet stand in a Backdrop, up from its bottom edge.
    readonly property int groundLine: 150

    // Milliseconds
    readonly property int quick: 90
    readonly property int gentle: 240
}
