pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// What an EditProgressController fills with a button a level.
LayoutGroup {
    flow: LayoutGroup.Vertical
    stretch: true
    spacing: Theme.gap

    EditProgressElement { unitButtonTemplate: level; unitButtonContainer: levels; resetButton: reset }

    LayoutGroup { id: levels; flow: LayoutGroup.Wrap; spacing: 10 }
    LayoutGroup { LinkButton { id: reset; text: Texts.get("LearnerProgressView.ModalConfirm") } }

    Component {
        id: level

        Pressable {
            width: Theme.controlHeight
            height: Theme.controlHeight
            targetGraphic: face

            Card { id: face; anchors.fill: parent }
            Heading { anchors.fill: parent; size: Theme.bodySize }
        }
    }
}
