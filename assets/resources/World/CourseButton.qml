import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// Leads off the end of a map to the neighbouring course.
IconButton {
    y: 470
    size: 100
    visible: false
    color: Theme.orange
    sound: "Sounds/whoosh"

    ClipAnimator { BobClip {} }
}
