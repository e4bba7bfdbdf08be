import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

HomePage {
    id: root

    readonly property alias card: card

    objectName: "AbcCard"
    place: "garden"
    color: Theme.red
    title: Texts.get("HomeView.AbcButton")
    subtitle: Texts.get("EditProfileView.AbcDescription")
    sample: Texts.get("HomeView.AbcSample")
    prompt: "Voice/home-alphabet"
    resources: HomeMenuCard {
        id: card

        courses: ["ABCDefinition", "BonusDefinition"]
        storyButton: root.boardButton
        libraryButton: root.library
        mediaButton: root.media
        gamesButton: root.games
        prizesButton: root.prizes
        starsHolder: root.starsHolder
        animator: root.animator
    }

    Giraffe {
        x: root.leftSpot - width / 2
        y: root.ground - height
        height: 420

        Playmate { cheering: root.cheering }
    }
    Snail {
        x: root.rightSpot - width / 2
        y: root.ground - height
        height: 160
        mirrored: true

        Playmate { cheering: root.cheering; sound: "Sounds/squeak" }
    }
    SceneObject {
        x: root.rightSpot - 90
        y: root.ground - 330

        ClipAnimator {
            Clip { name: "Idle"; length: 7; loop: true; frameRate: 15; Motion { x: [0, 36, 0, -14, 0] } Motion { y: [0, -22, 0, 18, 0]; cycles: 2 } }
        }
        Bee {
            height: 110
            mirrored: true
            shadow: false
            initial: "Fly"

            Playmate { resting: "Fly"; sound: "Sounds/buzz" }
        }
    }
}
