import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

HomePage {
    id: root

    readonly property alias card: card

    objectName: "SpellingCard"
    place: "alley"
    mood: "morning"
    color: Theme.teal
    title: Texts.get("HomeView.ZEL")
    subtitle: Texts.get("HomeView.ZELDescription")
    sample: Texts.get("HomeView.ZELSample")
    prompt: "Voice/home-spelling"
    // The course has no prizes, and the bonus course fills its other shelves.
    prizes.visible: false
    resources: ZELHomeCard {
        id: card

        courses: ["ZELDefinition", "BonusDefinition"]
        storyButton: root.boardButton
        libraryButton: root.library
        mediaButton: root.media
        gamesButton: root.games
        unlockButton: unlock
        starsHolder: root.starsHolder
        animator: root.animator
    }

    IconButton { id: unlock; x: (root.width - width) / 2; y: root.boardButton.y + 284; size: 136; icon: "lock"; color: Theme.orange }
    Meerkat {
        id: meerkat

        x: root.leftSpot - width / 2
        y: root.ground - height
        height: 310
        hat: "cap"

        TimedSequenceBehaviour { animator: meerkat.animator; SequenceTrigger { trigger: "Wave"; timeMin: 5; timeMax: 9 } }
        Playmate { cheering: root.cheering }
    }
    Ant {
        x: root.rightSpot - width / 2
        y: root.ground - height
        height: 220
        mirrored: true

        Playmate { cheering: root.cheering; sound: "Sounds/squeak" }
    }
}
