pragma ComponentBehavior: Bound
import QtQuick
import Quillby

// A place to play in: sky, land, and props that frame the edges at any width. Nothing in it moves, so it costs nothing
// between changes. Feet stand on Theme.groundLine; the middle of the picture is left clear.
Sky {
    id: root

    // A drawing in scenery/places.
    property string place: "savannah"
    // Turn this off to bring props of your own.
    property bool dressed: true
    // Swaps left and right.
    property bool mirrored
    readonly property bool roofed: place === "forest" || place === "shop"

    // Back to front: kind, side (0 left, 1 right), distance in from that side, lift, height.
    readonly property var dressing: ({
        savannah: [["acacia", 0, 70, 196, 350], ["mound", 1, 150, 208, 110], ["dryBush", 1, 40, 186, 110],
                   ["rocks", 0, 70, 6, 80], ["dryGrass", 0, 170, -4, 70], ["dryGrass", 1, 50, -6, 110]],
        garden: [["fruitTree", 0, 50, 186, 400], ["sunflower", 1, 60, 200, 230], ["flowerBush", 1, 90, 176, 110],
                 ["flowers", 0, 70, -4, 110], ["tulip", 1, 40, -6, 120], ["daisy", 1, 100, -10, 100]],
        pond: [["tree", 1, 20, 176, 400], ["reeds", 0, 40, 176, 220], ["reeds", 0, 116, 170, 150],
               ["leaves", 0, 30, -24, 150], ["rock", 1, 100, 8, 70], ["grass", 1, 36, -4, 84]],
        road: [["tree", 0, 40, 222, 330], ["signpost", 1, 80, 222, 150], ["bush", 0, 50, -24, 110],
               ["flowerBush", 1, 50, -24, 104]],
        alley: [["lamp", 0, 80, 180, 400], ["barrel", 1, 36, 184, 130], ["crate", 1, 124, 178, 96],
                ["pot", 0, 150, 186, 104]],
        meadow: [["blossomTree", 1, 40, 196, 370], ["fence", 0, 60, 212, 96], ["bush", 0, 20, 186, 100],
                 ["flowers", 1, 70, -4, 104], ["grass", 0, 50, -4, 90], ["daisy", 0, 120, -6, 96]],
        forest: [["pine", 0, 40, 186, 400], ["berryBush", 1, 60, 190, 120], ["leaves", 1, 30, -24, 170],
                 ["mushroom", 0, 60, 14, 90], ["mushroom", 0, 126, 8, 56]],
        beach: [["palm", 0, 70, 160, 440], ["parasol", 1, 60, 160, 230], ["rocks", 1, 80, 4, 76]],
        shop: [["barrel", 0, 50, 184, 140], ["pot", 1, 56, 186, 160]]
    })[place]

    clouds: !roofed
    sun: !roofed
    sunAcross: mirrored !== (place === "savannah" || place === "pond" || place === "meadow") ? 0.34 : 0.7

    Picture {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.roofed ? root.height : (root.place === "alley" ? 640 : 512) * root.unit
        crop: true
        localScale: Qt.vector3d(root.mirrored ? -1 : 1, 1, 1)
        color: root.light
        source: Qt.resolvedUrl("scenery/places/" + root.place + ".svg")
    }

    Repeater {
        model: root.dressed ? root.dressing : []

        Prop {
            required property var modelData

            kind: modelData[0]
            across: root.mirrored ? 1 - modelData[1] : modelData[1]
            offset: modelData[2] * root.unit * (1 - 2 * across)
            lift: modelData[3] * root.unit
            height: modelData[4] * root.unit
        }
    }
}
