import QtQuick
import Quillby

// What every member of the cast shares: it breathes, blinks, wears hats and knows the same clips. A clip moves
// whichever of its bones the animal has. Distances are in the units of the drawing.
Skeleton {
    id: character

    readonly property ClipAnimator animator: brain
    // A scene's own clips. One that takes the name of a stock clip replaces it.
    property alias clips: brain.clips
    property alias initial: brain.initial
    // One of Hat's kinds, or none.
    property string hat
    property bool talking: false
    property bool shadow: true

    readonly property Attachment mouth: Attachment { parent: character; bone: "atMouth" }
    readonly property Attachment head: crown
    readonly property Attachment hand: Attachment { parent: character; bone: "atHand" }
    readonly property Attachment back: Attachment { parent: character; bone: "atBack" }

    // How far the near and the far arm turn to be raised, and a leg to step, in degrees.
    property real nearReach: 130
    property real farReach: -130
    property real stride: 16

    hiddenBones: shadow ? [] : ["shadow"]

    Attachment {
        id: crown

        bone: "atHat"

        Hat { anchors.fill: parent; kind: character.hat; mirrored: character.mirrored }
    }

    ClipAnimator {
        id: brain

        Clip {
            name: "Idle"; length: 3.6; loop: true; scatter: true; frameRate: 15; fade: 0.2
            Motion { bones: "body"; scaleY: [1, 1.025, 1]; scaleX: [1, 1.008, 1] }
            Motion { bones: "head"; rotation: [0, -1.8, 0, 1.2, 0]; y: [0, -2.5, 0] }
            Motion { bones: "tail"; rotation: [0, 4, 0, -3, 0] }
            Motion { bones: "feelers"; rotation: [0, 2.5, 0, -2.5, 0] }
            Motion { bones: "earBack"; rotation: [0, 0, -11, 3, -7, 0]; times: [0, 0.7, 0.76, 0.82, 0.88, 0.96] }
        }
        LeapClip { name: "Happy"; near: character.nearReach; far: character.farReach }
        LeapClip { name: "Cheer"; near: character.nearReach; far: character.farReach; loop: true }
        Clip {
            name: "Oops"; length: 1.3
            Motion { bones: "root"; scaleY: [1, 0.95, 0.97, 0.97, 1]; scaleX: [1, 1.025, 1.01, 1.01, 1] }
            Motion { bones: "head"; rotation: [0, 7, -4, 6, -3, 4, 0]; y: [0, 6, 6, 0] }
            Motion { bones: "brows"; frames: "worried" }
            Motion { bones: "mouth"; frames: "sad" }
            Motion { bones: "pupils"; y: [0, 2, 2, 0] }
            Motion { bones: ["earBack", "tail"]; rotation: [0, -16, -16, 0] }
            Motion { bones: "earFront"; rotation: [0, 16, 16, 0] }
        }
        Clip {
            name: "Surprise"; length: 0.9
            Motion { bones: "root"; y: [0, -22, 0, 0, 0]; scaleY: [1, 1.08, 0.96, 1, 1]; rotation: [0, -4, -1, 0] }
            Motion { bones: "eyes"; scale: [1, 1.16, 1.16, 1] }
            Motion { bones: "pupils"; scaleY: [1, 0.75, 0.75, 1] }
            Motion { bones: "brows"; y: [0, -9, -9, 0] }
            Motion { bones: "mouth"; frames: "wide"; scaleX: 0.55 }
            Motion { bones: "jaw"; rotation: [0, 14, 14, 0] }
        }
        Clip {
            name: "Wave"; length: 1.5; frameRate: 30
            Motion { bones: "armFront"; rotation: [0, 1, 0.72, 1, 0.72, 1, 0]; gain: character.nearReach }
            Motion { bones: "head"; rotation: [0, -6, -4, -6, 0] }
            Motion { bones: "mouth"; frames: "open" }
            Motion { bones: "jaw"; rotation: [0, 9, 9, 0] }
            Motion { bones: "feelers"; rotation: [0, 8, -8, 0]; cycles: 2 }
        }
        Clip {
            name: "Hop"; length: 0.55
            Motion { bones: "root"; y: [0, 0, -48, 0, 0]; scaleY: [1, 0.9, 1.06, 0.93, 1]; times: [0, 0.15, 0.5, 0.85, 1] }
            Motion { bones: "shadow"; scale: [1, 0.78, 1] }
            Motion { bones: "mouth"; frames: "open" }
        }
        Clip {
            name: "Walk"; length: 0.7; loop: true; speed: "Speed"
            Motion { bones: ["legFront", "armBack", "legHind"]; rotation: [0, 1, 0, -1, 0]; gain: character.stride }
            Motion { bones: ["legBack", "armFront", "legMiddle"]; rotation: [0, -1, 0, 1, 0]; gain: character.stride }
            Motion { bones: "root"; y: [-5, 0, -5]; cycles: 2 }
            Motion { bones: "head"; rotation: [0, 2, 0]; cycles: 2 }
            Motion { bones: ["tail", "feelers"]; rotation: [0, 5, 0, -5, 0] }
        }
        Clip {
            name: "Open"; length: 0.9; loop: true
            Motion { bones: "mouth"; frames: "wide"; scale: [1.15, 1.25, 1.15] }
            Motion { bones: "jaw"; rotation: [19, 22, 19] }
            Motion { bones: "head"; rotation: [-7, -9, -7] }
            Motion { bones: "brows"; y: -5 }
        }
        Clip {
            name: "Eat"; length: 1.5; next: "Idle"
            Motion { bones: "mouth"; frames: ["wide", "wide", "smile", "open", "smile", "open", "smile", "open", "smile", "smile"] }
            Motion { bones: "jaw"; rotation: [20, 22, 0, 0, 9, 0, 9, 0, 9, 0, 0] }
            Motion { bones: "head"; rotation: [-8, -9, 5, 3, 0, 3, 0, 3, 0, 1, 0] }
            Motion { bones: "eyes"; frames: ["open", "happy", "happy", "happy", "happy"] }
            Motion { bones: "body"; scaleX: [1, 1, 1, 1, 1.06, 1] }
            Motion { bones: "tail"; rotation: [0, 9, -5, 0]; cycles: 3 }
        }
        Clip {
            name: "Sleep"; length: 4; loop: true; frameRate: 15; fade: 0.5
            Motion { bones: "eyes"; frames: "closed" }
            Motion { bones: "head"; rotation: [8, 6, 8]; y: [8, 5, 8] }
            Motion { bones: "body"; scaleY: [0.99, 1.035, 0.99] }
        }

        ChatterClip { name: "Talk" }
        ChatterClip { name: "Talking"; loop: true; playing: character.talking; restsWhenIdle: false }
        Clip { name: "Blink"; layer: 2; length: 0.13; fade: 0; frameRate: 30; Motion { bones: "eyes"; frames: "closed" } }
        Clip { blend: "x"; Motion { bones: "pupils"; x: [-7, 0, 3.5]; curve: Motion.Linear; gain: character.mirrored ? -1 : 1 } }
        Clip { blend: "y"; Motion { bones: "pupils"; y: [5, -5]; curve: Motion.Linear } Motion { bones: "head"; rotation: [4, -4] } }
    }

    BlinkBehaviour { animator: brain; minDelay: 1.6; maxDelay: 5 }
    SkeletonTriggerAnimator {}
}
