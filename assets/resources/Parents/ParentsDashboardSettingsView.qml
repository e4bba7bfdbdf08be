import QtQuick
import Quillby
import Quillby.Kit

DashboardPage {
    sheetWidth: 900

    ParentsDashboardSettingsView { muteToggle: music.toggle }

    Section {
        title: Texts.get("ParentsDashboardSettingsView.Title")

        Block {
            id: row

            height: caption.height + 2 * Theme.margin
            radius: Theme.smallRadius
            color: Theme.mist

            RowCaption {
                id: caption

                x: Theme.gap
                y: Theme.margin
                width: music.x - x - Theme.gap
                icon: "music"
                tint: Theme.pink
                title: Texts.get("ParentsDashboardSettingsView.MuteTitle")
                description: Texts.get("ParentsDashboardSettingsView.MuteDescription")
            }
            Switch { id: music; objectName: "MusicSwitch"; anchors.verticalCenter: parent.verticalCenter; x: row.width - width - Theme.margin }
        }
    }
}
