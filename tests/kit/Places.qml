pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// Every place of the kit, and every mood.
SceneObject {
    id: root

    anchors.fill: parent

    Grid {
        columns: 4

        Repeater {
            model: ["savannah day", "garden day", "pond day", "road day", "alley day", "meadow day", "forest day", "beach day",
                    "shop day", "savannah sunset", "garden morning", "pond night", "alley night", "beach sunset",
                    "meadow morning", "road sunset"]

            Item {
                id: cell

                required property string modelData

                width: root.width / 4
                height: root.height / 4

                Backdrop { place: cell.modelData.split(" ")[0]; mood: cell.modelData.split(" ")[1] }
            }
        }
    }
}
