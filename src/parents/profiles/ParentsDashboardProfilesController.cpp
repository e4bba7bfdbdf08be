/*
 * Builds the cards of the Profiles tab once, from the slots of the profile store: learners first,
 * from the earliest created on, then empty cards up to the limit. A card's position and its
 * learner's slot are different numbers, and the handlers carry the slot. Clicks are turned into
 * events for the dashboard, which opens the dialogs and rebuilds this tab when something may have
 * changed.
 */
#include "parents/profiles/ParentsDashboardProfilesController.h"

#include "core/startup/Singleton.h"
#include "engine/base/Format.h"
#include "learners/account/AccountManager.h"
#include "parents/ParentsDefines.h"
#include "parents/profiles/ParentsDashboardProfilesView.h"
#include "screens/profiles/AvatarListConfig.h"

namespace Quillby {

namespace {

/// Learners of the same age keep the order of their slots.
std::vector<int> OccupiedSlotsOldestFirst(const ProfileStore::Slots& profiles)
{
    std::vector<int> occupied;
    for (int slot = 0; slot < std::ssize(profiles); ++slot) {
        if (profiles.at(slot))
            occupied.push_back(slot);
    }
    // The sort is not stable by itself, so the slot is the second part of the key. If slots 0, 2
    // and 3 were created at times 5, 3 and 5, the result is 2, 0, 3.
    std::ranges::sort(occupied, std::less{}, [&](int slot) { return std::pair{profiles.at(slot)->createdAt, slot}; });
    return occupied;
}

} // namespace

void ParentsDashboardProfilesController::Initialize()
{
    view = CreateChild<ParentsDashboardProfilesView>(ParentsDefines::Resources::PARENTS_DASHBOARD_PROFILES_VIEW);
    AccountManager& account = Singleton::Get().Account();
    const AvatarListConfig avatars = AvatarListConfig::Load();
    const std::vector<int> occupied = OccupiedSlotsOldestFirst(account.ProfileStore().Profiles());
    // A school user sees one card, either the earliest learner or an empty one. A family sees the
    // full number.
    const int cardCount = account.IsSchoolUser() ? 1 : AccountDefines::MAX_PROFILE_COUNT;
    for (int card = 0; card < cardCount; ++card) {
        // With two learners, cards 0 and 1 show them and each further card is empty.
        if (card < std::ssize(occupied))
            CreateLearnerCard(occupied.at(card), avatars);
        else
            CreateEmptyCard();
    }
    // Counts the learners and not the cards, so it appears once every place is taken.
    view->FullNote()->SetActive(std::ssize(occupied) >= AccountDefines::MAX_PROFILE_COUNT);
}

void ParentsDashboardProfilesController::CreateLearnerCard(int slot, const AvatarListConfig& avatars)
{
    AccountManager& account = Singleton::Get().Account();
    // The slot must be occupied, as it is dereferenced unchecked. `OccupiedSlotsOldestFirst`
    // returns only such slots.
    const Profile& learner = *account.ProfileStore().Profiles().at(slot);
    const ProfileElement* card = view->CreateProfileElement();
    // The parts tested for null here and below are optional in a card's template, while the others
    // are used without a test.
    if (SceneObject* homeLayout = card->HomeLayoutParent())
        homeLayout->SetActive(!account.IsSchoolUser());
    if (SceneObject* schoolLayout = card->SchoolLayoutParent())
        schoolLayout->SetActive(account.IsSchoolUser());
    card->NameText()->SetText(learner.name);
    card->AvatarIcon()->SetSprite(avatars.GetAvatar(learner.avatar));
    if (Label* playAs = card->PlayAsUserText())
        playAs->SetText(Format(playAs->Text(), learner.name));

    card->ContinueButton()->OnClick.Subscribe(this, [this, slot] {
        // Activated before the event, because its listener leaves the dashboard.
        Singleton::Get().Account().ProfileStore().ActivateProfile(slot);
        OnContinue.Raise();
    });
    card->EditButton()->OnClick.Subscribe(this, [this, slot] { OnEdit.Raise(slot); });
    if (Button* logout = card->LogoutButton())
        logout->OnClick.Subscribe(this, [this] { OnLogout.Raise(); });
    // A card may have several progress buttons, or none, and they all ask for the same learner's
    // report.
    for (Button* progress : card->LearnerProgressButtons())
        progress->OnClick.Subscribe(this, [this, slot] { OnLearnerProgress.Raise(slot); });
}

void ParentsDashboardProfilesController::CreateEmptyCard()
{
    const EmptyProfileElement* card = view->CreateEmptyProfileElement();
    const bool hasUser = Singleton::Get().Account().HasUser();
    card->AddProfileButton()->OnClick.Subscribe(this, [this] { OnCreate.Raise(); });
    // Without a stored user no learner can be added, so the card stays but its button and text are
    // hidden.
    card->AddProfileButton()->SetActive(hasUser);
    card->AddProfileText()->SetActive(hasUser);
}

} // namespace Quillby
