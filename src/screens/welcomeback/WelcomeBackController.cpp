/*
 * Builds the learner picker and turns its clicks into OnProfilePicked and OnGrownupSelected.
 * Initialize creates the view, wires its two buttons and adds an entry for each filled slot.
 * Nothing is routed until ConnectToRouter subscribes to both events.
 */
#include "screens/welcomeback/WelcomeBackController.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Format.h"
#include "learners/account/AccountManager.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/welcomeback/WelcomeBackDefines.h"
#include "screens/welcomeback/WelcomeBackProfileView.h"
#include "screens/welcomeback/WelcomeBackView.h"

#include <map>

namespace Quillby {

void WelcomeBackController::Initialize()
{
    welcomeBackView = CreateChild<WelcomeBackView>(WelcomeBackDefines::Resources::WELCOME_BACK_VIEW);
    welcomeBackView->GrownupButton()->OnClick.Subscribe(this, [this] { OnGrownupSelected.Raise(); });
    welcomeBackView->BackButton()->OnClick.Subscribe(this, [this] { OnProfilePicked.Raise(-1); });
    PopulateContent();
}

// Needs Initialize to have run, since that creates the view.
void WelcomeBackController::ToggleCloseButton(bool state)
{
    welcomeBackView->BackButton()->SetActive(state);
}

void WelcomeBackController::ConnectToRouter()
{
    // The slot is passed on unchanged, so the router also receives the close button's -1.
    OnProfilePicked.Subscribe(this, [](int slot) { Singleton::Get().Router().ActivateProfileAndRedirect(slot); });
    OnGrownupSelected.Subscribe(this, [] { Singleton::Get().Router().GoToParents(DashboardSubStates::None); });
}

void WelcomeBackController::PopulateContent()
{
    const ProfileStore::Slots& profiles = Singleton::Get().Account().ProfileStore().Profiles();
    // Sorted by creation time, oldest first. A multimap keeps learners who share a time, in slot
    // order.
    std::multimap<DateTime, int> slotsByAge;
    for (int slot = 0; slot < std::ssize(profiles); ++slot) {
        // Empty slots are skipped without renumbering: with slots 0 and 2 filled, the two entries
        // raise 0 and 2.
        if (profiles.at(slot))
            slotsByAge.emplace(profiles.at(slot)->createdAt, slot);
    }

    const auto avatars = AvatarListConfig::Load();
    for (const auto& [createdAt, slot] : slotsByAge) {
        const Profile& learner = *profiles.at(slot);
        const auto* entry = SceneObjectExtensions::CreateChild<WelcomeBackProfileView>(
            welcomeBackView->ProfileContent(), WelcomeBackDefines::Resources::WELCOME_BACK_PROFILE_VIEW);
        entry->ProfileName()->SetText(learner.name);
        // The label's own text is the format, so it has to be read before the result replaces it.
        entry->PlayAsText()->SetText(Format(entry->PlayAsText()->Text(), learner.name));
        entry->Avatar()->SetSprite(avatars.GetAvatar(learner.avatar));
        entry->PlayAsButton()->OnClick.Subscribe(this, [this, slot] { OnProfilePicked.Raise(slot); });
    }
}

} // namespace Quillby
