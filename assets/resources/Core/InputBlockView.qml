import QtQuick
import Quillby
import Quillby.Kit

Overlay {
    id: root

    LoadingView { canvasGroup: root; circle: disc.circle }
    SpinnerDisc { id: disc; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: Theme.margin; size: Theme.cornerSpinnerSize }
}
