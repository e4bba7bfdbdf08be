import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// Vans with first letters wait on the viaduct. Each is hitched to the ending on the meerkat's truck, and towed off.
GameScene {
    id: scene

    place: "road"
    mood: "morning"
    backdrop.sun: false
    tune: "road"

    SlideMeerkatDrivingActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame {
        id: game

        property string suffixText
        property var prefixes

        activity: activity
        hero: meerkat
        finale: PlaySound { sound: "Sounds/horn" }
    }

    FamilyJoinLoop {
        id: loop

        game: game
        prefixes: game.prefixes
        piece: vans.children
        zone: hitch
        rest: load
        payoff: [
            PlaySound { sound: "Sounds/horn" },
            Trigger { target: meerkat; name: "Wave" },
            CallMethod { target: exhaust; method: "Play" },
            Wait { seconds: 0.3 },
            PlaySound { sound: "Sounds/engine" },
            Together {
                MoveTo { target: loop.picked; destination: hitch; by: Qt.point(1200, 0); seconds: 1.5; easing.type: Easing.InBack }
                MoveTo { target: truck; by: Qt.point(1200, 0); seconds: 1.5; easing.type: Easing.InBack }
            },
            MoveTo { target: truck; by: Qt.point(-1300, 0); seconds: 0 },
            MoveTo { target: truck; seconds: 1.2; easing.type: Easing.OutCubic },
            PlaySound { sound: "Sounds/squeak" }
        ]
    }

    component Van: Answer {
        width: 200; height: 170
        lively: false
        tile.width: 108; tile.height: 108; tile.radius: 22
        tile.anchors.horizontalCenterOffset: -30
        tileOffset: -18
        letterSize: 84
    }

    Stage {
        Picture { x: -388; y: 286; width: 1800; source: "viaduct.svg" }

        Row {
            id: vans

            anchors.horizontalCenter: parent.horizontalCenter
            y: 166
            spacing: 40

            Van { art: Qt.resolvedUrl("van-red.svg") }
            Van { art: Qt.resolvedUrl("van-blue.svg") }
            Van { art: Qt.resolvedUrl("van-green.svg") }
            Van { art: Qt.resolvedUrl("van-purple.svg") }
        }

        SlideArrows { x: 92; y: 560; zone: hitch }
        DropSpot { id: hitch; x: 226; y: 506; width: 200; height: 170; hitMargin: 90 }
        Puff { id: exhaust; x: 220; y: 650 }

        SceneObject {
            id: truck

            x: 420; y: 486; width: 470; height: 190

            Item {
                x: 250; y: -110; width: 180; height: 230
                clip: true

                Meerkat { id: meerkat; x: -2; y: 34; height: 250; hat: "cap"; shadow: false; talking: scene.speaking }
            }
            Picture { anchors.fill: parent; source: "truck.svg" }
            Answer {
                id: load

                x: 4; y: 10; width: 250; height: 140
                art: Qt.resolvedUrl("load.svg")
                text: game.suffixText
                lively: false
                tile.width: 222; tile.height: 112; tile.radius: 16
                tileOffset: 2
                letterSize: 84
            }
        }
    }
}
