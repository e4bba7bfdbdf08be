import QtQuick
import Quillby
import Quillby.Kit

DebugPage {
    id: root

    readonly property alias page: page

    tools: [
        DebugButton { id: home; text: "Home" },
        DebugButton { id: up; text: "Up" }
    ]

    InspectorPage {
        id: page

        buttonText: "Inspector"
        backButton: root.backButton
        stack: stack
        homeButton: home
        backStackButton: up
        sceneViewButton: scene
        shelfViewButton: shelf
        builtInTemplates: InspectorTemplates {
            dividerTemplate: Block { height: 2; color: Theme.outline }
            labelTemplate: Heading { size: 26; horizontalAlignment: Qt.AlignLeft }
            simpleDataMember: DebugRow {
                id: row

                DataMemberBehaviour { memberNameText: row.nameLabel; memberValueText: row.valueLabel }
            }
        }
    }

    ScrollPane {
        anchors.fill: root.body
        spacing: 6

        DebugButton { id: scene; text: "Scene" }
        DebugButton { id: shelf; text: "Shelf" }
    }

    SceneObject {
        anchors.fill: root.body

        InspectorStack {
            id: stack

            sceneHierarchyView: DebugList {
                id: objects

                buttonTemplate: DebugButton {
                    DebugButton { anchors.right: parent.right; text: "Inspect" }
                }

                SceneHierarchyViewStackElement { buttonList: objects.buttons }
            }
            inspectorView: DebugList {
                id: members

                InspectorView { rows: members.column }
            }
            shelfView: DebugList {
                id: shelved

                ShelfView { buttonList: shelved.buttons }
            }
        }
    }
}
