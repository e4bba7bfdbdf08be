pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

DashboardPage {
    sheetWidth: 900

    ParentsDashboardContentView {
        deleteButton: removeAll
        contentParent: courses
        contentPageTemplate: coursePage
        backgroundIcons: [Qt.resolvedUrl("art/lesson.svg"), Qt.resolvedUrl("art/spelling-lesson.svg")]
    }

    Section {
        SceneObject {
            height: caption.height

            RowCaption {
                id: caption

                width: removeAll.x - Theme.gap
                icon: "download"
                tint: Theme.blue
                title: Texts.get("ParentsDashboardContentView.Title")
                description: Texts.get("ParentsDashboardContentView.DeleteBody")
            }
            QuietButton {
                id: removeAll

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "delete"
                color: Theme.error
                text: Texts.get("ParentsDashboardContentView.DeleteButton")
            }
        }
    }
    LayoutGroup { id: courses; flow: LayoutGroup.Vertical; stretch: true; spacing: 20 }

    Component {
        id: coursePage

        Section {
            id: section

            spacing: 10

            ContentPageElement { pageTitle: section.titleLabel; contentParent: section.column; contentUnitTemplate: unitRow }
        }
    }
    Component { id: unitRow; UnitRow {} }
}
