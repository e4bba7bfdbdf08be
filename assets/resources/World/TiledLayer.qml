pragma ComponentBehavior: Bound
import QtQuick
import Quillby

// A band of scenery that repeats sideways without end. Only the tiles that the window can show exist; they jump back by
// a whole tile as the band moves on.
SceneObject {
    id: band

    property url tile
    readonly property int tileWidth: Math.max(1, first.width)

    height: first.height
    pivot: Qt.vector2d(0, 1)

    Row {
        x: Math.floor(-band.x / band.tileWidth) * band.tileWidth

        Picture { id: first; source: band.tile }
        Repeater {
            model: band.parent && first.width > 0 ? Math.ceil(band.parent.width / band.tileWidth) : 0

            Picture { source: band.tile }
        }
    }
}
