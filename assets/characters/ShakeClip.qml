import QtQuick
import Quillby

// A gentle no.
Clip {
    id: clip

    // The animator's own object unless given.
    property Item target

    name: "Shake"; length: 0.55
    Motion { target: clip.target; x: [0, -12, 10, -7, 4, 0]; rotation: [0, -4, 3, -2, 1, 0] }
}
