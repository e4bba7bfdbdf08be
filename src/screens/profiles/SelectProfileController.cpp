/*
 * Builds the learner chooser from the account's slots and turns clicks on its cards into events.
 * Initialize runs once per chooser and reads the store only then, so a later change needs a new
 * chooser. The slot number, not the learner, is what the handlers keep.
 */
#include "screens/profiles/SelectProfileController.h"

#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/profiles/SelectProfileView.h"

namespace Quillby {

void SelectProfileController::Initialize()
{
    AccountManager& account = Singleton::Get().Account();
    account.Save();
    const auto avatars = AvatarListConfig::Load();
    selectProfileView = CreateChild<SelectProfileView>(AccountDefines::Resources::SELECT_PROFILE_VIEW);
    selectProfileView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });

    // A Clever user gets the card of slot 0 alone, and so never the note about full slots.
    const int cardCount = account.IsCleverUser() ? 1 : AccountDefines::MAX_PROFILE_COUNT;
    selectProfileView->FullNote()->SetActive(!account.IsCleverUser() && account.ProfileStore().GetProfilesCount() >=
                                                                            AccountDefines::MAX_PROFILE_COUNT);
    for (int slot = 0; slot < cardCount; ++slot) {
        const auto& profile = account.ProfileStore().Profiles().at(slot);
        // An empty slot keeps its place in the row: with slots 0 and 2 taken, the add card stands
        // between two learners.
        if (!profile) {
            const EmptyProfileElement* card = selectProfileView->CreateEmptyProfileElement();
            card->AddProfileButton()->OnClick.Subscribe(this, [this] { OnCreate.Raise(); });
            continue;
        }

        const ProfileElement* card = selectProfileView->CreateProfileElement();
        card->NameText()->SetText(profile->name);
        card->AvatarIcon()->SetSprite(avatars.GetAvatar(profile->avatar));
        if (card->ProgressText())
            card->ProgressText()->SetActive(false);
        card->EditButton()->OnClick.Subscribe(this, [this, slot] { OnEdit.Raise(slot); });
        card->ContinueButton()->OnClick.Subscribe(this, [this, slot] {
            // Activation comes first, so that whoever handles OnContinue already finds this
            // learner active.
            Singleton::Get().Account().ProfileStore().ActivateProfile(slot);
            OnContinue.Raise();
        });
    }
}

void SelectProfileController::ShowBackButton(bool isActive)
{
    // Works only after Initialize, which creates the view.
    selectProfileView->BackButton()->SetActive(isActive);
}

} // namespace Quillby
