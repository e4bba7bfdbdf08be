pragma ComponentBehavior: Bound
import QtQuick
import Quillby
import Quillby.Kit

DebugPage {
    id: root

    readonly property alias page: page

    tools: [
        DebugButton { id: clear; text: "Clear" },
        DebugButton { id: messages; text: "Messages" },
        DebugButton { id: warnings; text: "Warnings" },
        DebugButton { id: errors; text: "Errors" }
    ]

    DebugLogPage {
        id: page

        buttonText: "Log"
        backButton: root.backButton
        infoIcon: Assets.url("Icons/info")
        warningIcon: Assets.url("Icons/alert")
        errorIcon: Assets.url("Icons/bug")
        scrollRect: list
        container: list.column
        clearButton: clear
        toggleInfoButton: messages
        toggleWarningsButton: warnings
        toggleErrorButton: errors
        stackTraceContainer: details
        stackTraceBackButton: toList
        stackTraceLogText: message
        stackTraceText: trace
        emailStackTraceButton: mail
        entryTemplate: Button {
            id: row

            implicitHeight: 44

            LogEntryElement { icon: glyph; text: words; background: stripe; button: row }
            Block { id: stripe; anchors.fill: parent }
            Picture { id: glyph; x: 8; y: 8; width: 28; height: 28; color: Theme.softInk }

            DebugText {
                id: words

                anchors.fill: parent
                anchors.leftMargin: 48
                verticalAlignment: Qt.AlignVCenter
                minimumSize: 16
            }
        }
    }

    ScrollPane { id: list; anchors.fill: root.body; spacing: 0 }

    ScrollPane {
        id: details

        anchors.fill: root.body

        LayoutGroup {
            alignment: Qt.AlignLeft
            spacing: 10

            DebugButton { id: toList; text: "Back to the list" }
            DebugButton { id: mail; text: "Report by email" }
        }

        DebugText { id: message; size: 24 }
        DebugText { id: trace; size: 16; color: Theme.softInk }
    }
}
