pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit
import Quillby.Characters

// Ants carry the cards along a sandy trail to their hill.
RoadPage {
    id: page

    edgeColor: "#d8b878"
    surfaceColor: "#efd9a2"
    markColor: "#e4c98a"

    cardTemplate: ContentCard {
        id: card

        rimColor: Theme.blue

        Ant {
            x: 52
            y: card.height - height
            height: 104
            skin: card.unlocked ? "" : "brown"
        }
    }

    roadside: Item {
        x: page.turning.x
        width: page.turning.width
        height: page.height

        Prop { kind: "mound"; across: 0; offset: 62; lift: 78; height: 180 }
        Prop { kind: "mushroom"; across: 0; offset: 10; lift: 404; height: 84 }
        Prop { kind: "sunflower"; across: 0; offset: -110; lift: 406; height: 250; mirrored: page.level % 2 }
        Prop { kind: "leaves"; across: 0; offset: -290; lift: 400; height: 170 }
        Prop { kind: ["log", "rocks", "flowerBush"][page.level % 3]; across: 0; offset: -220; lift: 150; height: 90 }
        Prop { kind: ["flowers", "mushroom", "tulip"][page.level % 3]; across: 1; offset: 130; lift: 410; height: 140 }
        Prop { kind: "berryBush"; across: 1; offset: 330; lift: 404; height: 130 }
        Prop { kind: "stump"; across: 1; offset: 170; lift: 130; height: 110 }
        Snail { x: 1020; y: 462; height: 84; mirrored: true; skin: ["", "blue", "orange", "purple"][page.level % 4] }
        Bee { x: -8; y: 468; height: 60; shadow: false; initial: "Fly" }
    }
}
