/*
 * Keeps the music switch and the stored setting in step: each click flips the setting, saves the
 * user and then redraws the switch from the value the flip returned.
 */
#include "parents/dashboard/ParentsDashboardSettingsController.h"

#include "activities/framework/BackgroundMusic.h"
#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"
#include "parents/ParentsDefines.h"
#include "parents/dashboard/ParentsDashboardSettingsView.h"

namespace Quillby {

void ParentsDashboardSettingsController::Initialize()
{
    view = CreateChild<ParentsDashboardSettingsView>(ParentsDefines::Resources::PARENTS_DASHBOARD_SETTINGS_VIEW);
    // When there is no choice, the switch gets neither a handler nor a state, and stays as the
    // template shows it.
    if (!BackgroundMusic::CanBeChosen())
        return;
    view->MuteToggle()->GetButton()->OnClick.Subscribe(this,
                                                       &ParentsDashboardSettingsController::ToggleBackgroundAudio);
    SetBackgroundAudioToggle(!BackgroundMusic::IsWanted());
}

void ParentsDashboardSettingsController::ToggleBackgroundAudio()
{
    const bool isMuted = BackgroundMusic::ToggleMuted();
    Singleton::Get().Account().UserStore().Save();
    SetBackgroundAudioToggle(isMuted);
}

void ParentsDashboardSettingsController::SetBackgroundAudioToggle(bool isMuted)
{
    // The switch means music on, so the flag is inverted: muted true turns it off.
    view->MuteToggle()->ActivateButton(!isMuted);
}

} // namespace Quillby
