import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    ActivityLoadTest { harness: harness }
    InitializeActivityComponent { id: harness; enabled: false; fakeHelpButton: help }
    FrameRateController { fpsText: fps; showFPS: true }
    MemoryTracing { gcMemoryText: allocated; heapText: heap }
    IconButton { id: help; anchors.right: parent.right; anchors.margins: Theme.gap; y: Theme.gap; z: 1; icon: "help" }

    Card {
        anchors.bottom: parent.bottom
        z: 1
        width: 640
        height: readings.height

        LayoutGroup {
            id: readings

            flow: LayoutGroup.Vertical
            alignment: Qt.AlignLeft
            padding: 10

            BodyText { id: fps; size: 18 }
            BodyText { id: allocated; size: 18 }
            BodyText { id: heap; size: 18 }
        }
    }
}
