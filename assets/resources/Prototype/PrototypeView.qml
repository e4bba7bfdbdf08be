import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    PrototypeView {
        backButton: back
        skeletonButton: skeleton
        vectorButton: vector
        loadTestButton: loadTest
        contentButton: content
        demoArea: area
    }

    AudioSessionSetter {}
    ScreenOrientationChanger { screenOrientationOnStartup: DeviceScreen.LandscapeLeft }
    GrownUpBackdrop {}
    SceneObject { id: area; anchors.fill: parent; anchors.topMargin: 124; clip: true }
    BackButton { id: back; size: 76 }

    LayoutGroup {
        x: back.x + back.width + Theme.margin
        y: back.y
        spacing: Theme.gap

        PillButton { id: skeleton; text: "Skeleton" }
        PillButton { id: vector; text: "Vector" }
        PillButton { id: loadTest; text: "Load test" }
        PillButton { id: content; text: "Content" }
    }
}
