import QtQuick
import Quillby

// The mouth and jaw of speech.
Clip {
    layer: 1
    length: 1.6
    frameRate: 30
    Motion { bones: "mouth"; frames: ["open", "wide", "open", "smile", "open", "smile", "wide", "smile"]; cycles: 2 }
    Motion { bones: "jaw"; rotation: [0, 14, 2, 9, 1, 13, 0]; cycles: 2 }
    Motion { bones: "head"; rotation: [0, -2.5, 1, -1.5, 0] }
}
