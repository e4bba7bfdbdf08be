import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Slices of fruit spell a word on the picnic blanket, and the crocodile snaps them up one by one.
GameScene {
    id: scene

    place: "pond"
    backdrop.sunAcross: 0.72
    tune: "pond"

    SlideCrocFruitActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: crocodile; finale: CallMethod { target: hearts; method: "Play" } }

    JoinLoop {
        id: loop

        property string firstRemainingLetter
        property string secondRemainingLetter
        property Answer bite

        game: game
        piece: first
        zone: gap
        rest: [second, third]
        blending: Trigger { target: crocodile; name: "Open" }
        payoff: [
            ForEach {
                array: [first, second, third]; storeElement: "bite"
                Unless {
                    value: loop.bite?.text; equals: ""
                    PlaySound { sound: "Sounds/swish" }
                    Trigger { target: loop.bite; name: "Toss" }
                    MoveTo { target: loop.bite; destination: crocodile.mouth; arc: 130; seconds: 0.5 }
                    SetProperty { target: loop.bite; name: "shown"; value: false }
                    Trigger { target: crocodile; name: "Snap" }
                    PlaySound { sound: "Sounds/munch" }
                    CallMethod { target: juice; method: "Play" }
                    Wait { seconds: 0.2 }
                }
            },
            Trigger { target: crocodile; name: "Eat" },
            Wait { seconds: 0.9 },
            PlaySound { sound: "Sounds/gulp" }
        ]
    }

    component Slice: Answer {
        id: slice

        width: 186; height: 186
        visible: text !== ""
        lively: false
        tile.width: 108; tile.height: 116; tile.radius: 44
        tileOffset: 2
        letterSize: 88
        clips: Clip {
            name: "Toss"; length: 0.8
            // It only tilts: upside down, a p would be a d.
            Motion { target: slice.body; rotation: [0, -20, 10]; scale: [1, 0.6, 0.5] }
        }
    }

    Stage {
        Picture { x: 190; y: 446; width: 520; source: "island.svg" }
        Crocodile {
            id: crocodile

            x: 270; y: 130; height: 366
            talking: scene.speaking

            Splash { id: juice; parent: crocodile.mouth; anchors.centerIn: parent; colors: ["#f5606a", "#ffb23e", "#8fd04c"] }
            Hearts { id: hearts; parent: crocodile.head; anchors.centerIn: parent }
        }
        Picture { x: 2; y: 608; width: 1020; source: "blanket.svg" }

        SlideArrows { x: 270; y: 616; zone: gap }
        DropSpot { id: gap; x: 410; y: 548; width: 186; height: 186; radius: 93 }
        Slice { id: second; x: 592; y: 548; art: Qt.resolvedUrl("orange.svg"); text: loop.firstRemainingLetter }
        Slice { id: third; x: 774; y: 548; art: Qt.resolvedUrl("kiwi.svg"); text: loop.secondRemainingLetter }
        Slice { id: first; x: 56; y: 548; art: Qt.resolvedUrl("watermelon.svg"); lively: true }
    }
}
