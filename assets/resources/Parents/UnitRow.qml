pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

// One step of the Content tab.
Block {
    id: root

    readonly property bool roomy: width > 800

    height: 88
    radius: Theme.smallRadius
    color: Theme.mist

    ContentUnitElement {
        title: number
        lessonParent: lessons
        lessonIconTemplate: lesson
        tickIcon: complete
        downloadButton: download
        deleteButton: remove
    }

    Heading { id: step; x: 20; y: 14; size: 26; text: Texts.get("ParentsDashboardContentView.Step") }
    Heading { id: number; x: step.x + step.width + 7; y: step.y; size: step.size }
    Note {
        x: step.x
        y: 48
        size: root.roomy ? 19 : 17
        text: Texts.get(complete.visible ? "ParentsDashboardContentView.Downloaded"
                      : remove.visible ? "ParentsDashboardContentView.PartlyDownloaded"
                      : "ParentsDashboardContentView.NotDownloaded")
    }
    LayoutGroup { id: lessons; anchors.verticalCenter: parent.verticalCenter; x: root.roomy ? 240 : 184; spacing: root.roomy ? 14 : 4 }

    QuietButton { id: remove; objectName: "DeleteUnitButton"; x: download.x - width - 12; y: download.y; width: height; icon: "delete"; color: Theme.error }
    QuietButton { id: download; objectName: "DownloadUnitButton"; x: root.width - width - Theme.gap; y: 14; width: height; icon: "download"; color: Theme.link }
    StoredMark { id: complete; objectName: "StoredMark"; anchors.centerIn: download; size: 48 }

    Component {
        id: lesson

        Picture {
            id: background

            width: 62
            height: 62

            LessonIcon {
                backgroundIcon: background
                icon: thumbnail
                title: label
                splitTextSceneObject: split
                topText: upper
                bottomText: lower
                tick: tick
            }

            Picture { id: thumbnail; anchors.fill: parent; anchors.margins: 10 }
            ReadingText { id: label; anchors.fill: parent; anchors.margins: 6; size: 27; minimumSize: 12; wrap: false }
            SceneObject {
                id: split

                anchors.fill: parent

                ReadingText { id: upper; y: 6; width: split.width; height: 28; size: 19 }
                ReadingText { id: lower; y: 26; width: split.width; height: 28; size: 19 }
            }
            StoredMark { id: tick; x: background.width - width + 4; y: -4; size: 24 }
        }
    }
}
