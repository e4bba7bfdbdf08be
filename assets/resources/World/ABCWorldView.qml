import QtQuick
import Quillby
import Quillby.Kit

// The alphabet course: a meadow, seen from an ant's height.
WorldMap {
    id: map

    courseVideoButton: video
    nextWorldButton: next
    gradeCertificate: certificate.view

    IconButton {
        id: video

        objectName: "CourseVideoButton"
        x: Theme.margin
        y: 2 * Theme.margin + height
        icon: "video"
        color: Theme.blue
    }

    CourseButton { id: next; objectName: "NextWorldButton"; x: map.width - width - 12; y: map.height - 190; icon: "next" }
    CertificatePanel { id: certificate }
}
