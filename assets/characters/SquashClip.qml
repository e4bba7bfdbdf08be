import QtQuick
import Quillby

// A jelly bounce on its base, for a touch or a landing.
Clip {
    id: clip

    // The animator's own object unless given.
    property Item target

    name: "Squash"; length: 0.5; fade: 0.04
    Motion { target: clip.target; origin: Qt.point(0.5, 1); scaleX: [1, 1.16, 0.93, 1.04, 1]; scaleY: [1, 0.82, 1.1, 0.96, 1] }
}
