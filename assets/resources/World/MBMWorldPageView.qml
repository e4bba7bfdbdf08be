pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// Cars carry the cards on their roof racks, home to the house at the end of the lane.
RoadPage {
    id: page

    edgeColor: "#ece6dc"
    surfaceColor: "#8b869f"
    markColor: "#fff3c4"

    cardTemplate: ContentCard {
        id: card

        rimColor: Theme.pink
        vehicleImage: body

        Rectangle { x: 30; y: 204; width: 160; height: 14; radius: 7; color: "#303b2f4a" }
        Picture { id: body; x: 22; y: 124; width: 170; height: 80 }
        Picture { x: 40; y: 178; width: 38; source: "art/wheel.svg" }
        Picture { x: 134; y: 178; width: 38; source: "art/wheel.svg" }
    }

    roadside: Item {
        x: page.turning.x
        width: page.turning.width
        height: page.height

        Prop { kind: "house"; across: 0; offset: 62; lift: 66; height: 210 }
        Prop { kind: ["tree", "blossomTree", "fruitTree"][page.level % 3]; across: 0; offset: -170; lift: 402; height: 240 }
        Prop { kind: "bush"; across: 0; offset: -330; lift: 404; height: 90 }
        Prop { kind: "fence"; across: 0; offset: -150; lift: 96; height: 84 }
        Prop { kind: ["pine", "fruitTree", "tree"][page.level % 3]; across: 1; offset: 180; lift: 402; height: 260 }
        Prop { kind: "flowerBush"; across: 1; offset: 320; lift: 130; height: 100 }
        Giraffe { x: 990; y: 440; height: 240; mirrored: true; hat: ["", "sun", "cap", "party"][page.level % 4] }
        Bird { x: 32; y: 452; height: 54; shadow: false; skin: ["", "red", "yellow", "pink"][page.level % 4] }
    }
}
