import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

Backdrop {
    place: "garden"

    CourseShellView { backButton: back }
    Meerkat { height: 320; anchors.centerIn: parent; anchors.verticalCenterOffset: 80 }
    BackButton { id: back }
}
