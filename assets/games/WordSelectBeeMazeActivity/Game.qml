import QtQuick
import Quillby
import Quillby.Characters
import Quillby.Kit
import "../common"

// A hedge maze with a sunflower at the end of each path. The bee buzzes its way to the letter that was spoken.
GameScene {
    id: scene

    place: "garden"
    mood: "morning"
    backdrop.sun: false
    tune: "garden"

    WordSelectMazeActivity { id: activity; game: game; loop: loop; backgroundAudio: scene.music }

    PlainGame { id: game; activity: activity; hero: bee }

    PickLoop {
        id: loop

        property var route
        property point corner

        game: game
        answers: flowers.children
        payoff: [
            GetProperty { target: loop.picked; name: "route"; storeResult: "route" },
            PlaySound { sound: "Sounds/buzz" },
            ForEach {
                array: loop.route; storeElement: "corner"
                MoveTo { target: bee; by: loop.corner; seconds: 0.32 }
            },
            PlaySound { sound: "Sounds/sparkle" },
            Trigger { target: loop.picked; name: "Right" },
            Trigger { target: bee; name: "Hop"; wait: true },
            PlaySound { sound: "Sounds/buzz" },
            SetProperty { target: bee; name: "mirrored"; value: true },
            MoveTo { target: bee; arc: 200; seconds: 0.8 },
            SetProperty { target: bee; name: "mirrored"; value: false },
            Trigger { target: hive; name: "Squash" }
        ]
    }

    component Flower: Answer {
        // The corners of the path that leads here, from the bee's place.
        property var route

        width: 184; height: 184
        art: Qt.resolvedUrl("sunflower.svg")
        tileOffset: 2
        tile.width: 104; tile.height: 106; tile.radius: 52
        letterSize: 76
    }

    Stage {
        Item {
            y: 216; width: 1024; height: 530

            Picture { y: -20; width: 1024; source: "maze.svg" }
            Prop { id: hive; kind: "hive"; x: 60; y: 40; height: 150; ClipAnimator { SquashClip {} } }

            Item {
                id: flowers

                Flower { x: 288; y: -2; route: [Qt.point(110, 0), Qt.point(110, -170), Qt.point(150, -170)] }
                Flower {
                    x: 448; y: 333
                    route: [Qt.point(200, 0), Qt.point(200, 85), Qt.point(90, 85), Qt.point(90, 175), Qt.point(300, 175)]
                }
                Flower {
                    x: 788; y: -2
                    route: [Qt.point(390, 0), Qt.point(390, -170), Qt.point(500, -170), Qt.point(500, -85),
                            Qt.point(610, -85), Qt.point(640, -170)]
                }
                Flower { x: 788; y: 333; route: [Qt.point(300, 0), Qt.point(590, 0), Qt.point(590, 170), Qt.point(640, 170)] }
            }

            Bee { id: bee; x: 54; y: 180; height: 140; initial: "Fly"; shadow: false; talking: scene.speaking }
        }
    }
}
