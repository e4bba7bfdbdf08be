import QtQuick
import Quillby
import Quillby.Kit

Overlay {
    id: root

    LoadingView { canvasGroup: root; circle: disc.circle }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.6 }
    SpinnerDisc { id: disc; anchors.centerIn: parent }
}
