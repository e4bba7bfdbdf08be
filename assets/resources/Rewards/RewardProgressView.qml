pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit

SceneObject {
    id: root

    // The rewards button is there only when a reward has just been won.
    readonly property bool won: rewards.visible

    anchors.fill: parent
    blocksInput: true

    RewardProgressView {
        navigationCanvasGroup: navigation
        continueButton: next
        rewardsButton: rewards
        starsTemplate: glints
        progressCanvasGroup: puzzle
        fourPieceGroup: four
        fivePieceGroup: five
        fourPieceRewardElements: [a0.element, a1.element, a2.element, a3.element]
        fivePieceRewardElements: [b0.element, b1.element, b2.element, b3.element, b4.element]
        progressBar: bar.fill
        progressText: tally
        progressBarCanvasGroup: meter
        progressBarHideDelay: 2
        puzzleGiftImage: gift
        puzzleGifts: [Assets.url("Rewards/gift_pink"), Assets.url("Rewards/gift_blue"),
                      Assets.url("Rewards/gift_green"), Assets.url("Rewards/gift_orange")]
    }

    Component {
        id: glints

        // Drawn large, for the small scale that it is given.
        SceneObject {
            anchors.centerIn: parent

            Twinkle { anchors.centerIn: parent; width: 150; height: 130; scale: 67; rate: 7 }
        }
    }

    Backdrop { place: "meadow"; sun: false }
    Prop { kind: "bunting"; x: root.width / 2 - 330 - width; y: -6; height: 110 }
    Prop { kind: "bunting"; x: root.width / 2 + 330; y: -6; height: 110 }

    Meerkat {
        anchors { right: puzzle.left; rightMargin: 26; bottom: parent.bottom; bottomMargin: 96 }
        height: 340
        hat: root.won ? "party" : ""
        initial: "Cheer"
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        size: Theme.titleSize
        text: Texts.get(root.won ? "Rewards.Congratulations" : "Rewards.GreatWork")
    }

    CanvasGroup {
        id: puzzle

        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: 510
        height: 510

        Panel { anchors.fill: parent; radius: 44; color: Theme.cream; borderWidth: 10; borderColor: Theme.yellow }

        SceneObject {
            id: four

            anchors { fill: parent; margins: 22 }

            Piece { id: a0; place: 0; count: 4 }
            Piece { id: a1; place: 1; count: 4 }
            Piece { id: a2; place: 2; count: 4 }
            Piece { id: a3; place: 3; count: 4 }
        }

        SceneObject {
            id: five

            anchors { fill: parent; margins: 22 }

            Piece { id: b0; place: 0; count: 5 }
            Piece { id: b1; place: 1; count: 5 }
            Piece { id: b2; place: 2; count: 5 }
            Piece { id: b3; place: 3; count: 5 }
            Piece { id: b4; place: 4; count: 5 }
        }

        Picture {
            id: gift

            x: parent.width + 40
            y: 230
            width: 200
            height: 200

            ClipAnimator { BobClip {} }
        }
    }

    CanvasGroup {
        id: meter

        anchors.horizontalCenter: parent.horizontalCenter
        y: 646
        width: 470
        height: 64

        ProgressBar { id: bar; anchors.fill: parent; color: Theme.paper; borderWidth: 7; borderColor: Theme.paper; fillColor: Theme.yellow }
        Heading { id: tally; anchors.fill: parent }
    }

    CanvasGroup {
        id: navigation

        anchors.fill: parent

        IconButton {
            id: rewards

            objectName: "RewardsButton"
            anchors { right: next.left; rightMargin: Theme.margin; bottom: next.bottom }
            size: 112
            icon: "gift"
            color: Theme.pink
        }

        IconButton {
            id: next

            objectName: "ContinueButton"
            x: Math.min(root.width - width - Theme.margin, root.width / 2 + 430)
            anchors { bottom: parent.bottom; bottomMargin: 34 }
            size: 112
            icon: "next"
            color: Theme.orange
        }
    }

    Confetti { anchors.centerIn: puzzle; count: 90; spread: 200; speed: 1500; when: root.won && navigation.opacity > 0 }
    SoundCue { sound: "Sounds/fanfare"; playWhenShown: true }
    SoundCue { sound: root.won ? "Voice/new-reward" : "Voice/new-piece"; spoken: true; when: navigation.opacity > 0 }
}
