#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ParentsDashboardTabButton;
class ParentsDashboardView;
struct Profile;

/// What a grown-up finds behind the gate: six tabs, of which one is open, and over them the dialogs that the Profiles
/// tab asks for. A school user has no Home and no Account tab.
class ParentsDashboardController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    /// The slot of the learner whose report is wanted.
    Event<int> OnLearnerProgress;

    void Initialize(DashboardSubStates firstTab);

private:
    void OpenFirstTab(DashboardSubStates tab);
    template <class Controller>
    Controller* OpenTab(const ParentsDashboardTabButton* tab);
    void GoToHome();
    void GoToAccount();
    void GoToProfiles();
    void GoToHelp();
    void GoToSettings();
    void GoToContent();

    Task<> GoToAddProfile();
    Task<> GoToEditProfile(int profileIndex);
    Task<> GoToSetStartingWorld(std::shared_ptr<Profile> profile);
    Task<> CreateProfileAndContinue(std::shared_ptr<Profile> profile);
    /// Closes the dialog and builds the cards anew.
    void ProfileUpdated();
    void Logout();

    ParentsDashboardView* dashboardView = nullptr;
    QPointer<Behaviour> tabState;
    QPointer<Behaviour> subState;
};

} // namespace Quillby
