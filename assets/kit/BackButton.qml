import QtQuick

// The way out, in the same corner of every screen.
IconButton {
    objectName: "BackButton"
    x: Theme.margin
    y: Theme.margin
    icon: "back"
    color: Theme.purple
}
