import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent

    RewardsView { backButton: back }
    BackButton { id: back }
}
