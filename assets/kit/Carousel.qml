import QtQuick
import Quillby

// A row of pages that is dragged sideways and settles on one of them. Each child is a page: a scene object of the
// carousel's own width and height. Its owner calls Initialize on `scroller` once the pages exist.
SceneObject {
    id: carousel

    default property alias pages: row.data
    readonly property WorldScrollBehaviour scroller: scroll
    readonly property SceneObject contents: contents
    // Takes pages that code creates.
    readonly property Item pageRow: row
    property real spacing: 400
    property alias lerpSpeed: scroll.lerpSpeed
    property alias progressBar: scroll.progressBar

    WorldScrollBehaviour { id: scroll; viewport: carousel; contentsContainer: contents; childSpacing: carousel.spacing }

    SceneObject {
        id: contents

        anchorMin: Qt.vector2d(0, 0.5)
        anchorMax: Qt.vector2d(0, 0.5)
        pivot: Qt.vector2d(0, 0.5)
        width: row.width
        height: carousel.height

        Row { id: row; spacing: carousel.spacing }
    }
}
