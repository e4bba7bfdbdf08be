import QtQuick
import Quillby

// Floats up and down from the start, on a layer of its own.
Clip {
    id: clip

    // The animator's own object unless given.
    property Item target

    name: "Bob"; layer: 1; length: 2.6; loop: true; autoplay: true; scatter: true; frameRate: 15
    Motion { target: clip.target; y: [0, -9, 0]; rotation: [0, 2, 0, -2, 0] }
}
