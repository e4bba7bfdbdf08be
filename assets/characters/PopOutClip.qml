import QtQuick
import Quillby

// Swells, shrinks to nothing and stays so.
Clip {
    id: clip

    // The animator's own object unless given.
    property Item target

    name: "PopOut"; length: 0.3; hold: true
    Motion { target: clip.target; scale: [1, 1.15, 0]; times: [0, 0.35, 1] }
}
