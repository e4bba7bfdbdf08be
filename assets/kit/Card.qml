import QtQuick
import Quillby

// A flat, outlined group inside a panel or a list.
Block {
    color: Theme.mist
    radius: Theme.smallRadius + 4
    borderWidth: 2
    borderColor: Theme.line
}
