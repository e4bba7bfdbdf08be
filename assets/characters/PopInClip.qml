import QtQuick
import Quillby

// Springs up from nothing.
Clip {
    id: clip

    // The animator's own object unless given.
    property Item target

    name: "PopIn"; length: 0.45; fade: 0
    Motion { target: clip.target; scale: [0, 1.15, 0.95, 1]; times: [0, 0.5, 0.78, 1] }
}
