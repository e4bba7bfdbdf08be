import QtQuick
import Quillby

// Hands over a course's certificate on top of its map. It is hidden until code shows it.
SceneObject {
    id: root

    property alias reading: sheet.reading
    readonly property alias view: view

    anchors.fill: parent
    visible: false
    blocksInput: true

    RewardCertificateView { id: view; continueButton: next; certificate: sheet }

    SmoothRectangle { anchors.fill: parent; color: Theme.scrim }
    Certificate { id: sheet; anchors.horizontalCenter: parent.horizontalCenter; y: 44 }

    PillButton {
        id: next

        objectName: "CertificateContinueButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: 240
        height: 96
        text: Texts.get("Rewards.Go")
        icon: "next"
        color: Theme.green
    }
}
