/*
 * Binds the dashboard's QML template to C++ and keeps its row of tabs consistent. The template
 * fills the members through REQUIRED properties, and the controller fetches the buttons through
 * the getters to subscribe to their clicks. When a tab opens, the controller hands its button back
 * to `SetTabHighlighted`, which updates the whole row at once.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "parents/dashboard/ParentsDashboardTabButton.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The frame of the dashboard: its ground, its back button and its row of tabs.
class ParentsDashboardView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::ParentsDashboardTabButton* homeButton MEMBER homeButton REQUIRED)
    Q_PROPERTY(Quillby::ParentsDashboardTabButton* accountButton MEMBER accountButton REQUIRED)
    Q_PROPERTY(Quillby::ParentsDashboardTabButton* profilesButton MEMBER profilesButton REQUIRED)
    Q_PROPERTY(Quillby::ParentsDashboardTabButton* helpButton MEMBER helpButton REQUIRED)
    Q_PROPERTY(Quillby::ParentsDashboardTabButton* settingsButton MEMBER settingsButton REQUIRED)
    Q_PROPERTY(Quillby::ParentsDashboardTabButton* contentButton MEMBER contentButton REQUIRED)
    Q_PROPERTY(QUrl logoutVO MEMBER logoutVO REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    ParentsDashboardTabButton* HomeButton() const { return homeButton; }
    ParentsDashboardTabButton* AccountButton() const { return accountButton; }
    ParentsDashboardTabButton* ProfilesButton() const { return profilesButton; }
    ParentsDashboardTabButton* HelpButton() const { return helpButton; }
    ParentsDashboardTabButton* SettingsButton() const { return settingsButton; }
    ParentsDashboardTabButton* ContentButton() const { return contentButton; }
    // The property is a plain QUrl, which turns into an AudioClip on return.
    AudioClip LogoutVO() const { return logoutVO; }

    // Const because it changes the buttons and not the view's own pointers.
    void SetTabHighlighted(const ParentsDashboardTabButton* tab) const
    {
        // Each button is told whether it is the chosen one, so the previous tab needs no
        // remembering. With Help chosen, Help gets true and the other five get false. A new tab
        // must be added to this list, or its highlight would not follow.
        for (auto* tabButton : {homeButton, accountButton, profilesButton, helpButton, settingsButton, contentButton})
            tabButton->SetTabActive(tabButton == tab);
    }

private:
    Button* backButton = nullptr;
    // The tab buttons are set by the template before the controller uses them. The loop above
    // dereferences them without a check.
    ParentsDashboardTabButton* homeButton = nullptr;
    ParentsDashboardTabButton* accountButton = nullptr;
    ParentsDashboardTabButton* profilesButton = nullptr;
    ParentsDashboardTabButton* helpButton = nullptr;
    ParentsDashboardTabButton* settingsButton = nullptr;
    ParentsDashboardTabButton* contentButton = nullptr;
    QUrl logoutVO;
};

} // namespace Quillby
