pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import "../common"

// A hat stall in the street. The rhino tries on each hat whose word is found.
GameScene {
    id: scene

    place: "alley"
    backdrop.sunAcross: 0.2
    tune: "alley"

    WordSelectRhinoHatActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: rhino }

    PickLoop {
        id: loop

        property string hat

        game: game
        answers: hats.children
        keepBoard: true
        payoff: [
            GetProperty { target: loop.picked; name: "kind"; storeResult: "hat" },
            MoveTo { target: flyingHat; destination: loop.picked; seconds: 0 },
            SetProperty { target: flyingHat; name: "visible"; value: true },
            PlaySound { sound: "Sounds/whoosh" },
            Trigger { target: flyingHat; name: "Spin" },
            MoveTo { target: flyingHat; destination: rhino.head; arc: 170; seconds: 0.7 },
            SetProperty { target: flyingHat; name: "visible"; value: false },
            SetProperty { target: rhino; name: "hat"; value: loop.hat },
            PlaySound { sound: "Sounds/pop" },
            CallMethod { target: hearts; method: "Play" },
            Trigger { target: rhino; name: "Happy"; wait: true }
        ]
    }

    // One size for the words of a round: an answer's full 62, or the largest at which the longest of them fits its
    // hat, so that a long word never looks lesser than the short ones beside it.
    readonly property int letterSize: Math.min(62, ...Array.from(hats.children, hat => hat.fittingSize))

    component HatForSale: Answer {
        id: item

        property string kind

        width: 186; height: 200
        tileOffset: 58
        letterSize: scene.letterSize
        measuresFit: true
        lively: false

        Hat { anchors.horizontalCenter: parent.horizontalCenter; y: 2; width: 200; height: 200; kind: item.kind }
    }

    Stage {
        Picture { x: 396; y: 104; width: 620; height: 600; preserveAspect: false; source: "stand.svg" }

        Grid {
            id: hats

            x: 423; y: 236
            columns: 3; columnSpacing: 4; rowSpacing: 38

            HatForSale { kind: "top" }
            HatForSale { kind: "crown" }
            HatForSale { kind: "cowboy" }
            HatForSale { kind: "pirate" }
            HatForSale { kind: "sun" }
            HatForSale { kind: "builder" }
        }

        Rhino {
            id: rhino

            x: 6; y: 430; height: 290
            talking: scene.speaking

            Hearts { id: hearts; parent: rhino.head; anchors.centerIn: parent }
        }
        SceneObject {
            id: flyingHat

            width: 200; height: 200
            visible: false

            Hat { anchors.fill: parent; kind: loop.hat }
            ClipAnimator { Clip { name: "Spin"; length: 0.7; Motion { rotation: [0, -360] } } }
        }
    }
}
