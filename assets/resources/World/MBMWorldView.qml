import QtQuick
import Quillby.Kit

// The reading course: a road that runs past a little town.
WorldMap {
    skyline: Qt.resolvedUrl("art/town.svg")
    previousWorldButton: previous
    gradeCertificate: certificate.view

    CourseButton { id: previous; objectName: "PreviousWorldButton"; x: 18; y: 220; icon: "back" }
    CertificatePanel { id: certificate; reading: true }
}
