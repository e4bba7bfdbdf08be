import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent
    sortingOrder: 40000

    DefaultDebugMenuSummoner {}

    DebugMenu {
        rootObject: menu
        closeButton: close
        tabList: tabs
        actionsPage: actions
        pages: [inspector.page, information.page, log.page, email.page]
    }

    Block {
        id: menu

        anchors.fill: parent
        color: Theme.grey
        blocksInput: true
        visible: false

        LayoutGroup {
            x: 16
            y: 12
            spacing: 10

            ButtonList { id: tabs; actionButtonTemplate: DebugButton { marksCurrent: true } }
        }

        DebugButton { id: close; x: menu.width - width - 16; y: 12; text: "Close" }

        Item {
            anchors.fill: parent
            anchors.topMargin: 76

            DebugList {
                id: actionList

                DebugMenuActionsPage { id: actions; buttonList: actionList.buttons }
            }

            LogPageView { id: log }
            InformationPageView { id: information }
            InspectorPageView { id: inspector }
            EmailPageView { id: email; information: information }
        }
    }
}
