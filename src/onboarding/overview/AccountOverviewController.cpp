/*
 * Fills the account overview from the stored account and passes its clicks on as events. The list
 * of learners builds itself in ShowLearners, and its choices are forwarded to the owner, which
 * decides what follows.
 */
#include "onboarding/overview/AccountOverviewController.h"

#include "core/localisation/LocalisationDefines.h"
#include "core/startup/Singleton.h"
#include "engine/device/Preferences.h"
#include "learners/account/AccountManager.h"
#include "onboarding/OnboardingDefines.h"
#include "onboarding/overview/AccountOverviewView.h"

namespace Quillby {

void AccountOverviewController::Initialize(OverviewStatus /*status*/)
{
    const auto* view = CreateChild<AccountOverviewView>(AccountDefines::Resources::ACCOUNT_OVERVIEW_VIEW);
    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    view->Title()->SetText(LocalisationDefines::Get(Keys::AccountOverviewView::Welcome));
    view->Description()->SetText(LocalisationDefines::Get(Keys::AccountOverviewView::YouAreNowSignedIn));

    AccountOverviewProfilesElement* profiles = view->ProfilesElement();
    profiles->OnProfileSelected.Subscribe(this, [this] { OnProfileSelected.Raise(); });
    profiles->OnAddProfile.Subscribe(this, [this] { OnAddProfile.Raise(); });
    profiles->ShowLearners();

    AccountManager& account = Singleton::Get().Account();
    // Only a registered account has its user read here, since the pointer is dereferenced without
    // a check.
    if (account.GetUserStatus() == UserStatus::Registered)
        view->AccountDetailsElement()->EmailText()->SetText(account.UserStore().User()->email);
    // The panel is hidden for a guest alone, a separate test from the one that fills in the
    // address.
    view->AccountDetailsPanel()->SetActive(account.GetUserStatus() != UserStatus::Guest);

    // An existing mark is left as it is. GoToLogin in the onboarding deletes it, after which the
    // next overview writes it again.
    if (!Preferences::HasKey(OnboardingDefines::HAS_SHOWN_OVERVIEW))
        Preferences::SetInt(OnboardingDefines::HAS_SHOWN_OVERVIEW, 1);
}

} // namespace Quillby
