import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

Backdrop {
    place: "meadow"

    CourseShellView { backButton: back }
    Ant { height: 320; anchors.centerIn: parent; anchors.verticalCenterOffset: 80 }
    BackButton { id: back }
}
