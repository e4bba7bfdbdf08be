pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// One course of the progress report.
Block {
    id: root

    property alias title: title.text
    readonly property alias view: view

    implicitHeight: column.height
    radius: Theme.smallRadius
    color: Theme.mist

    LearnerProgressCourseView { id: view; description: description; stepContent: steps; stepView: step }

    LayoutGroup {
        id: column

        width: root.width
        flow: LayoutGroup.Vertical
        stretch: true
        spacing: 6
        padding: Theme.gap

        Heading { id: title; size: 26; horizontalAlignment: Qt.AlignLeft }
        LayoutGroup { id: steps; flow: LayoutGroup.Wrap; spacing: 6; alignment: Qt.AlignLeft }
        Note { id: description }
    }

    Component {
        id: step

        Block {
            id: disc

            readonly property bool learned: Qt.colorEqual(color, Theme.green)

            width: 44
            height: 44
            radius: 22
            borderWidth: learned ? 0 : 2
            borderColor: Theme.line

            LearnerStepView { image: disc; number: number; stepColor: Theme.paper; learnedStepColor: Theme.green }
            Heading { id: number; anchors.fill: parent; size: 22; color: disc.learned ? Theme.ink : Theme.softInk }
            Tick { x: disc.width - width + 5; y: -5; size: 20; visible: disc.learned }
        }
    }
}
