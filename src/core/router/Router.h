#pragma once

#include "core/config/AppUrlConfig.h"
#include "core/modal/ModalArgs.h"
#include "core/router/ScreenArgs.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"

#include <QPointer>

namespace Quillby {

class Behaviour;
class SceneObject;
class VideoDefinition;
struct Profile;

/// The one service that changes the screen. It keeps a single screen state under the root and replaces it, with
/// everything in it, on every navigation.
///
/// The screens lie above this layer, so the operations that name a screen's class are defined in app/routes.
class Router {
public:
    using Course = std::shared_ptr<CourseDefinition>;

    void Initialize(SceneObject* rootObject);
    bool IsInitialized() const { return isInitialized; }
    const AppUrlConfig& UrlConfig() const { return urlConfig; }
    /// The current screen state; null before the first navigation.
    Behaviour* State() const;

    void GoToHome();
    /// Home with the learner picker.
    void GoToHomeWithOverview();
    void GoToWelcomeBack() { GoToHomeWithOverview(); }
    void GoToParents(DashboardSubStates substate, Action onBack = {});
    void GoToFreePlay(std::vector<Course> courses);
    /// Also reports the visit to analytics.
    void GoToFreePlay(std::vector<Course> courses, FreePlayTab tab);
    void GoToEnvironmentSelect(EnvironmentSelectStateArgs args = {});
    void GoToOnboarding(std::optional<OnboardingStateArgs> args = {});
    void GoToLogin(LoginStateArgs args);
    void GoToSchoolLogin(SchoolOnboardingStateArgs args = {});
    /// The course's map, after its intro video when the learner has not seen that and the device is online.
    void GoToWorld(Course course, int startPage = 0, bool shouldUseLatestUnlock = true);
    void GoToWorldViewAndLaunchActivity(LaunchData launchData, int startPage);

    /// Activates a learner and opens their course, or home when there is no course or no learner.
    void ActivateProfileAndRedirect(int index);
    /// An empty slot stands for the first occupied one. Null when all are empty.
    static std::shared_ptr<Profile> ActivateProfile(int index);
    /// The course played last, or else the one to begin with; null for none.
    static Course CourseToResume(Profile& learner);

    /// The analytics event for a visit to that tab.
    static const char* VisitEvent(FreePlayTab tab);

    /// Opens a dialog that each of its buttons closes. The buttons' own actions are skipped once `owner` is gone.
    void OpenModalUnderRoot(ModalArgs modalArgs, const Owner& owner = Owner::App());
    /// Opens the grown-up gate over the current screen.
    void OpenParentalGate(Action onSuccess);
    /// Plays a video over the current screen. `onContinue` follows its end and `onFailed` a failed load; going back
    /// runs neither, and leaves the screen under it, or goes home from the grown-ups' area. A navigation closes it.
    Task<> CreateVideoState(std::shared_ptr<VideoDefinition> videoDefinition, Action onContinue, Action onFailed = {});

    /// Points a learner who has only watched the course's intro video at its first activity.
    static void SetCorrectLastPlayedActivity(const CourseDefinition& course);

private:
    /// Tells where a link leads that nothing on the device opened.
    void ShowUnopenedLink(const QString& address);

    /// Something shown over the screen until it has been gone through or left. It does not destroy itself.
    struct Interlude {
        Behaviour* screen = nullptr;
        Event<>* onFinished = nullptr;
        Event<>* onLeft = nullptr;
    };

    friend void PlaceDeveloperMenu();

    // Defined in app/routes.
    template <class ScreenState, class... Args>
    void GoToState(Args&&... args);
    /// For a screen that shows the account's learners. With neither a user nor a learner stored, as after a sign-out,
    /// the device goes where a signed-out start goes instead.
    template <class ScreenState, class... Args>
    void GoToAccountState(Args&&... args);
    template <class ScreenState, class... Args>
    void Show(bool showsAccount, Args&&... args);
    /// No screen that shows the account stays once a sign-out has taken it off the device. The screen that asked for
    /// the sign-out goes on its own way first.
    Task<> LeaveAccountScreen();
    /// A user or a learner is stored. A learner plays on without the user whose file could not be read.
    static bool HoldsAccount();
    void OpenWorld(WorldStateArgs args);
    void OpenFreePlay(FreePlayStateArgs args);
    static Interlude CreateParentsGate(SceneObject* parent);
    static Interlude CreateVideoPlayer(SceneObject* parent, std::shared_ptr<VideoDefinition> videoDefinition);
    /// Whether the screen is behind the grown-up gate.
    static bool IsGrownUpsArea(const Behaviour* screen);

    Task<> OpenWorldAfterIntroVideo(WorldStateArgs args);
    Task<> HandleIntroVideoWatched(Course course);
    void CloseVideo();

    AppUrlConfig urlConfig;
    QPointer<SceneObject> root;
    QPointer<Behaviour> state;
    QPointer<Behaviour> videoState;
    bool isAccountShown = false;
    bool isInitialized = false;
};

} // namespace Quillby
