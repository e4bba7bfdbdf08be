import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

HomePage {
    id: root

    readonly property alias card: card

    objectName: "MoonbeamCard"
    place: "pond"
    mood: "night"
    color: Theme.purple
    title: Texts.get("HomeView.MoonbeamButton")
    subtitle: Texts.get("EditProfileView.MoonbeamDescription")
    sample: Texts.get("HomeView.MoonbeamSample")
    prompt: "Voice/home-moonbeam"
    resources: HomeMenuCard {
        id: card

        courses: ["MoonbeamDefinition", "BonusDefinition"]
        storyButton: root.boardButton
        libraryButton: root.library
        mediaButton: root.media
        gamesButton: root.games
        prizesButton: root.prizes
        starsHolder: root.starsHolder
        animator: root.animator
    }

    Twinkle { y: 120; width: root.width / 2 - 260; height: 380; rate: 2; size: 26 }
    Twinkle { x: root.width - width; y: 120; width: root.width / 2 - 260; height: 380; rate: 2; size: 26 }
    Rhino {
        x: root.leftSpot - width / 2
        y: root.ground - height
        height: 215
        hat: "wizard"

        Playmate { cheering: root.cheering }
    }
    Crocodile {
        x: root.rightSpot - width / 2
        y: root.ground - height
        height: 250
        mirrored: true

        Playmate { cheering: root.cheering }
    }
}
