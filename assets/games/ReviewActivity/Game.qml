pragma ComponentBehavior: Bound

import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../SlideLadybirdSeesawActivity" as Seesaw
import "../SlideMultiSelectActivity" as Web
import "../SlideSnailJigsawActivity" as Jigsaw
import "../SlideSoundSortingActivity" as Boats

// The alphabet games, one after another. Between them is a garden party, at which each game's host hands over to the next.
SceneObject {
    anchors.fill: parent

    ReviewActivity {
        gameRoot: games
        transitionImage: cover
        activityList: [
            MultiActivityListItem {
                activityType: "SlideMultiSelectActivity"; activityProps: [spider]
                abstractActivity: Component { Web.Game {} }
            },
            MultiActivityListItem {
                activityType: "SlideSnailJigsawActivity"; activityProps: [snail]
                abstractActivity: Component { Jigsaw.Game {} }
            },
            MultiActivityListItem {
                activityType: "SlideLadybirdSeesawActivity"; activityProps: [ladybird]
                abstractActivity: Component { Seesaw.Game {} }
            },
            MultiActivityListItem {
                activityType: "SlideSoundSortingActivity"; activityProps: [ant]
                abstractActivity: Component { Boats.Game {} }
            }
        ]
    }

    component Guest: SceneObject {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        visible: false
    }

    SceneObject { id: games; anchors.fill: parent }

    CanvasGroup {
        id: cover

        anchors.fill: parent
        blocksRaycasts: false
        sortingOrder: 90

        // Out of sight, the party stands still.
        Item {
            anchors.fill: parent
            visible: cover.opacity > 0

            Backdrop {
                anchors.fill: parent
                place: "garden"
                sun: false

                Prop { kind: "rainbow"; across: 0.5; lift: 300; height: 330 }
            }
            Guest { id: spider; Spider { x: -width / 2; height: 300; hat: "party" } }
            Guest { id: snail; Snail { x: -width / 2; height: 300; hat: "party" } }
            Guest { id: ladybird; Ladybird { x: -width / 2; height: 300; hat: "party" } }
            Guest { id: ant; Ant { x: -width / 2; height: 300; hat: "party" } }
        }
    }
}
