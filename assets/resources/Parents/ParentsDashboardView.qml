import QtQuick
import Quillby
import Quillby.Kit

DashboardFrame {
    id: root

    readonly property real tabWidth: Math.min(140, Math.floor((width - (portrait ? 48 : 324)) / 6))

    ParentsDashboardView {
        backButton: back
        homeButton: home.tab
        accountButton: account.tab
        profilesButton: profiles.tab
        helpButton: help.tab
        settingsButton: settings.tab
        contentButton: content.tab
        logoutVO: Assets.url("Voice/logout")
    }

    GrownUpBackdrop {}
    Block { width: root.width; height: root.headerHeight; color: Theme.paper }
    Block { y: root.headerHeight - 2; width: root.width; height: 2; color: Theme.line }

    BackButton { id: back; y: 16; size: 76 }
    Heading { x: back.x + back.width + Theme.gap; y: back.y; height: 76; size: 34; text: Texts.get("ParentsDashboardView.Title") }

    LayoutGroup {
        // Centred, unless that would run into the title.
        x: Math.round(Math.max((root.width - width) / 2, root.portrait ? 0 : 300))
        y: root.headerHeight - height

        DashboardTab { id: home; objectName: "HomeTab"; width: root.tabWidth; icon: "home"; text: Texts.get("ParentsDashboardView.HomeButton") }
        DashboardTab { id: account; objectName: "AccountTab"; width: root.tabWidth; icon: "user"; text: Texts.get("ParentsDashboardView.AccountButton") }
        DashboardTab { id: profiles; objectName: "ProfilesTab"; width: root.tabWidth; icon: "group"; text: Texts.get("ParentsDashboardView.ProfilesButton") }
        DashboardTab { id: help; objectName: "HelpTab"; width: root.tabWidth; icon: "help"; text: Texts.get("ParentsDashboardView.HelpButton") }
        DashboardTab { id: settings; objectName: "SettingsTab"; width: root.tabWidth; icon: "settings"; text: Texts.get("ParentsDashboardView.Settings") }
        DashboardTab { id: content; objectName: "ContentTab"; width: root.tabWidth; icon: "download"; text: Texts.get("ParentsDashboardView.ContentButton") }
    }
}
