import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

// A game's box, a song's sleeve, a book or a present.
Pressable {
    id: root

    property alias color: cover.color
    // A book, with a spine.
    property bool bound
    property string lockedLine

    width: 178
    radius: cover.radius
    sound: "Sounds/pop"
    resources: FreePlayContentElement {
        identifierText: caption
        iconImage: picture
        button: root
        lockedIcon: lock
        downloadIcon: download
        savedIcon: saved
        background: cover
        fade: fade
        onRefused: wobble.restart()
    }
    // A gentle no from the whole item, its lock with it, on top of the lock's sound. Transforms leave the shelf's
    // layout alone.
    transform: [
        Translate { id: nudge },
        Rotation { id: tilt; origin.x: root.width / 2; origin.y: root.height }
    ]

    ParallelAnimation {
        id: wobble

        SequentialAnimation {
            NumberAnimation { target: nudge; property: "x"; to: -12; duration: 70 }
            NumberAnimation { target: nudge; property: "x"; to: 10; duration: 110 }
            NumberAnimation { target: nudge; property: "x"; to: -6; duration: 110 }
            NumberAnimation { target: nudge; property: "x"; to: 0; duration: 260; easing.type: Easing.OutQuad }
        }
        SequentialAnimation {
            NumberAnimation { target: tilt; property: "angle"; to: -4; duration: 70 }
            NumberAnimation { target: tilt; property: "angle"; to: 3; duration: 110 }
            NumberAnimation { target: tilt; property: "angle"; to: -2; duration: 110 }
            NumberAnimation { target: tilt; property: "angle"; to: 0; duration: 260; easing.type: Easing.OutQuad }
        }
    }

    component Mark: Block {
        id: mark

        property alias icon: glyph.name

        x: 140
        y: -8
        width: 46
        height: width
        radius: width / 2
        visible: false
        borderWidth: 3
        borderColor: "white"

        Icon { id: glyph; anchors.centerIn: parent; size: mark.width * 0.58; color: "white" }
    }

    Block { id: cover; anchors.fill: parent; radius: root.bound ? 12 : 26 }
    Block { width: 16; height: root.height; visible: root.bound; radius: 8; color: Qt.darker(cover.color, 1.3) }
    Block {
        x: root.bound ? 22 : 8
        y: root.bound ? 12 : 8
        width: root.width - x - 8
        height: width
        radius: 22
        color: Theme.cream

        Picture { id: picture; anchors.fill: parent }
    }
    Block { id: fade; anchors.fill: parent; radius: cover.radius; color: "transparent" }
    Block {
        x: root.bound ? 22 : 8
        y: root.bound ? 166 : 175
        width: root.width - x - 8
        height: root.height - y - 8
        visible: caption.text !== ""
        radius: root.bound ? 10 : 18
        color: Theme.paper

        ReadingText { id: caption; anchors.fill: parent; anchors.leftMargin: 5; anchors.rightMargin: 5; size: 20; minimumSize: 13; lineHeight: 0.72 }
    }

    Mark { id: download; objectName: "DownloadMark"; icon: "download"; color: Theme.blue }
    // Not the map's tick, which means done.
    Mark { id: saved; objectName: "SavedMark"; icon: "device"; color: Theme.teal }

    // The item itself takes no touch while it is locked, so the lock answers for it.
    Button {
        id: lock

        objectName: "LockMark"
        anchors.fill: parent
        visible: false
        activeFocusOnTab: false

        SoundCue { sound: "Sounds/locked"; when: lock.pressed }
        SoundCue { sound: root.lockedLine; spoken: true; when: lock.pressed }
        Mark { x: 8; y: root.height - 76; width: 68; visible: true; icon: "lock"; color: Theme.grey }
    }
}
