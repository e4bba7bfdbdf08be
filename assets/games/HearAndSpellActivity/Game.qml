import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../typing"

// The snail is sending letters. The word that is heard is typed on an envelope, which is stamped and posted.
TypingScene {
    id: scene

    property alias postbox: postbox.source
    property alias skin: snail.skin

    place: "meadow"
    tune: "home"
    paperArt: Qt.resolvedUrl("envelope.svg")
    hero: snail
    afterDeal: [
        MoveTo { target: scene.paper; seconds: 0 },
        SetProperty { target: stamp; name: "visible"; value: false },
        PlaySound { sound: "Sounds/page-turn" },
        Animate { NumberAnimation { target: scene.paper; property: "scale"; from: 0.2; to: 1; duration: 380; easing.type: Easing.OutBack } }
    ]
    listening: Repeat {
        AwaitTap { target: speaker; gate: false }
        SendEvent { machine: "loop"; event: "Help" }
    }
    payoff: [
        SetProperty { target: stamp; name: "visible"; value: true },
        Animate { NumberAnimation { target: stamp; property: "scale"; from: 3; to: 1; duration: 240; easing.type: Easing.InQuad } },
        PlaySound { sound: "Sounds/thud" },
        Trigger { target: snail; name: "Happy" },
        Wait { seconds: 0.45 },
        PlaySound { sound: "Sounds/whoosh" },
        // Level into the slot: a path that rose would pass over the speaker, which stands above the envelope.
        Together {
            MoveTo { target: scene.paper; destination: slot; seconds: 0.75 }
            Animate { NumberAnimation { target: scene.paper; property: "scale"; to: 0.22; duration: 750 } }
        },
        Animate { NumberAnimation { target: scene.paper; property: "scale"; to: 0; duration: 140 } },
        PlaySound { sound: "Sounds/gulp" },
        CallMethod { target: hearts; method: "Play" },
        Trigger { target: postbox; name: "Squash"; wait: true }
    ]
    finale: CallMethod { target: hearts; method: "Play" }

    props: [
        Picture {
            id: postbox

            x: 770; y: scene.ledge - 316; width: 220
            source: "postbox.svg"

            Hearts { id: hearts; x: 110; y: 100 }
            Item { id: slot; x: 110; y: 118 }
            ClipAnimator { SquashClip {} }
        },
        Snail { id: snail; x: 8; y: scene.ledge - 190; height: 198; hat: "cap"; skin: "blue"; talking: scene.speaking },
        IconButton {
            id: speaker

            x: scene.paper.x + (scene.paper.width - width) / 2 + (scene.loop.missed ? -300 : 0); y: 126
            size: 112
            icon: "speaker"
            color: Theme.orange
            activeFocusOnTab: false
            interactable: scene.loop.asking

            Behavior on x { NumberAnimation { duration: 260; easing.type: Easing.OutQuad } }
            ClipAnimator {
                Clip {
                    name: "Speak"; playing: scene.speaking; loop: true; length: 0.5; frameRate: 30; restsWhenIdle: false
                    Motion { target: speaker; scale: [1, 1.1, 1] }
                }
            }
        },
        Picture { id: stamp; parent: scene.paper; x: 372; y: -22; width: 80; rotation: 10; visible: false; source: "stamp.svg" }
    ]
}
