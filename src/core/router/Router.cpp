/*
 * Chooses the learner, the course and the screen to show next, and lays videos, dialogs and the
 * grown-up gate over the current one. Initialize has to come first, since it supplies the root
 * that videos and dialogs are placed under. The screen and the video over it are held separately,
 * so a video can close without touching what lies below. Steps that wait look up the active
 * learner afterwards instead of carrying one across the wait.
 */
#include "core/router/Router.h"

#include "content/ContentManager.h"
#include "content/model/media/VideoConfig.h"
#include "core/CoreDefines.h"
#include "core/SortingOrders.h"
#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/loading/OverlayGuard.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProgressTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/async/Waits.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Label.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"

#include <QUrl>

namespace Quillby {
namespace {

/// Where in the catalogue the course stands with which every school learner begins.
constexpr size_t SCHOOL_COURSE_INDEX = 3;

ProfileStore& Learners()
{
    return Singleton::Get().Account().ProfileStore();
}

} // namespace

void Router::Initialize(SceneObject* rootObject)
{
    // A second run would subscribe both handlers again, and one unopened link would then show two
    // dialogs.
    if (isInitialized)
        throw AlreadyInitializedException("Router");
    root = rootObject;
    isInitialized = true;
    urlConfig = AppUrlConfig::Load();
    // Whatever asked for the link has done its part, so only a dialog can still tell the user where it leads.
    UrlOpener::OnNotOpened().Subscribe(Owner::App(), [this](const QString& address) { ShowUnopenedLink(address); });
    LogoutRequest::OnSignedOut().Subscribe(Owner::App(), [this] { LeaveAccountScreen(); });
}

bool Router::HoldsAccount()
{
    return Singleton::Get().Account().HasUser() || Learners().GetProfilesCount() > 0;
}

Task<> Router::LeaveAccountScreen()
{
    co_await NextFrame();
    // Both conditions are tested after the wait, because by then another screen may be showing or
    // an account may be stored again.
    if (isAccountShown && !HoldsAccount()) {
        Log::Info("The account has left the device, and so does its screen.");
        GoToEnvironmentSelect();
    }
}

void Router::ShowUnopenedLink(const QString& address)
{
    using Text = Keys::LinkNotOpenedModal;
    // An e-mail address or a telephone number reads better without its scheme.
    const QUrl link(address);
    const bool isContact = link.scheme() == "mailto" || link.scheme() == "tel";
    // Sorted one above the gate, so that the dialog is not covered when the link was opened from
    // there.
    OpenModalUnderRoot(
        {.title = LocalisationDefines::Get(Text::Title),
         .body = Format(LocalisationDefines::Get(Text::Body), Label::Escape(isContact ? link.path() : address)),
         .buttons = {{LocalisationDefines::Get(Text::Confirm), CoreDefines::Colors::Purple, [] {}, true}},
         .sortingOrder = SortingOrders::ParentalGate + 1});
}

Behaviour* Router::State() const
{
    return state;
}

void Router::GoToFreePlay(std::vector<Course> courses)
{
    OpenFreePlay({.courseDefinitions = std::move(courses)});
}

void Router::GoToFreePlay(std::vector<Course> courses, FreePlayTab tab)
{
    Singleton::Get().Analytics().LogEvent(VisitEvent(tab));
    OpenFreePlay({.courseDefinitions = std::move(courses), .tab = tab});
}

const char* Router::VisitEvent(FreePlayTab tab)
{
    using Events = AnalyticsClient::Events;
    // The order must follow FreePlayTab, whose value is the index: Book is 2 and gives
    // VisitedLibrary. A tab added without an event here makes at() throw.
    static constexpr std::array EVENTS{Events::VisitedGameRoom, Events::VisitedMusicRoom, Events::VisitedLibrary,
                                       Events::VisitedRewards};
    return EVENTS.at(static_cast<size_t>(tab));
}

// The course must not be null, as its intro video is read straight away.
void Router::GoToWorld(Course course, int startPage, bool shouldUseLatestUnlock)
{
    const WorldStateArgs args{
        .course = std::move(course), .worldStartPage = startPage, .shouldUseLatestUnlock = shouldUseLatestUnlock};
    if (args.course->introVideoID.isEmpty())
        OpenWorld(args);
    else
        OpenWorldAfterIntroVideo(args);
}

Task<> Router::OpenWorldAfterIntroVideo(WorldStateArgs args)
{
    const Course course = args.course;
    try {
        const bool isOffline = co_await Singleton::Get().Network().IsOffline();
        const auto learner = Learners().ActiveProfile();
        if (!isOffline && learner && !ProfileExtension::IsContentComplete(*learner, course->introVideoID)) {
            // The video's callbacks now decide when the map opens, hence the return below. For a
            // call with start page 3, a watched video leads to the map with default arguments, so
            // page 0, while a failed load keeps page 3.
            CreateVideoState(
                course->GetVideoDefinition(course->introVideoID), [this, course] { HandleIntroVideoWatched(course); },
                [this, args] { OpenWorld(args); });
            co_return;
        }
        SetCorrectLastPlayedActivity(*course);
    } catch (const std::exception&) {
        Log::Error("Unable to play intro video for course {0}, navigating straight to state.", course->Identifier());
    }
    // Reached when the device is offline, there is no learner, the video was already watched, or
    // the attempt threw.
    OpenWorld(args);
}

Task<> Router::HandleIntroVideoWatched(Course course)
{
    // The progress is added before the next step, which acts only if the intro video counts as
    // complete.
    co_await AddProgressTask::Execute(std::make_shared<Activity>(course->introVideoID));
    SetCorrectLastPlayedActivity(*course);
    OpenWorld({.course = course});
}

void Router::SetCorrectLastPlayedActivity(const CourseDefinition& course)
{
    const auto learner = Learners().ActiveProfile();
    // One activity at most means that nothing besides the video has been played; with two, the
    // learner's own last activity is kept. The course needs at least one unit, lesson and activity
    // for the path below.
    if (learner && learner->activities.size() <= 1 &&
        ProfileExtension::IsContentComplete(*learner, course.introVideoID))
        learner->SetLastPlayedActivity(course.units.at(0)->lessons.at(0)->activities.at(0)->identifier);
}

Task<> Router::CreateVideoState(std::shared_ptr<VideoDefinition> videoDefinition, Action onContinue, Action onFailed)
{
    // The block limits the overlay to the load, so it is gone before a callback runs or the player
    // appears.
    std::shared_ptr<VideoConfig> config;
    {
        const OverlayGuard overlay{*videoDefinition};
        config = co_await videoDefinition->LoadAsync();
    }

    // No config is a failed load and runs onFailed. A config without a clip has nothing to play
    // and counts as watched, so it runs onContinue. No player takes over the definition in either
    // case, so it is released here.
    if (!config || config->videoClip.isEmpty()) {
        videoDefinition->Release();
        if (const Action& next = config ? onContinue : onFailed)
            next();
        co_return;
    }

    // Done only after the load, so when two loads overlap, the one that ends last replaces the
    // other's video.
    CloseVideo();
    const Interlude video = CreateVideoPlayer(root, videoDefinition);
    videoState = video.screen;
    videoState->Object()->SetSortingOrder(SortingOrders::IntroVideo);
    // The video is closed before onContinue runs, as that may navigate or start another video,
    // which a later close could take down.
    video.onFinished->Subscribe(videoState, [this, onContinue] {
        CloseVideo();
        if (onContinue)
            onContinue();
    });
    video.onLeft->Subscribe(videoState, [this] {
        CloseVideo();
        // A launch can lead straight to the video, and then no screen lies under it. A learner who was started from
        // the grown-ups' area must not be led back into it past the gate.
        if (!state || IsGrownUpsArea(state))
            GoToHome();
    });
}

void Router::CloseVideo()
{
    // The member is cleared before the destruction, so nothing that runs during it finds the old
    // video there.
    DestroyObjectOf(std::exchange(videoState, nullptr));
}

void Router::GoToWorldViewAndLaunchActivity(LaunchData launchData, int startPage)
{
    const auto& content = Singleton::Get().Content();
    // Members are initialised in order, so the unit name is read before launchData is moved from.
    // The lesson must not be null. This way in skips the intro video.
    OpenWorld({.course = content.GetCourseDefinitionByUnitName(launchData.first->parentUnitIdentifier),
               .worldStartPage = startPage,
               .autoLaunchActivityData = std::move(launchData)});
}

void Router::ActivateProfileAndRedirect(int index)
{
    // A negative index activates nobody and leads home, whereas ActivateProfile would take an
    // invalid index as the active slot.
    const auto learner = index >= 0 ? ActivateProfile(index) : nullptr;
    if (const Course course = learner ? CourseToResume(*learner) : nullptr)
        GoToWorld(course);
    else
        GoToHome();
}

std::shared_ptr<Profile> Router::ActivateProfile(int index)
{
    ProfileStore& learners = Learners();
    const auto& all = learners.Profiles();
    if (!ProfileStore::IsValidProfileIndex(index))
        index = learners.ActiveProfileIndex();
    // With slots {empty, A, B}, index 0 ends up as 1 and activates A.
    if (!all.at(index)) {
        const auto firstOccupied = std::ranges::find_if(all, [](const auto& slot) { return slot != nullptr; });
        if (firstOccupied == all.end())
            return nullptr;
        index = static_cast<int>(firstOccupied - all.begin());
    }
    learners.ActivateProfile(index);
    return learners.ActiveProfile();
}

Router::Course Router::CourseToResume(Profile& learner)
{
    const auto& courses = Singleton::Get().Content().CourseDefinitions();
    // A learner with activities gets the first course in catalogue order whose last played entry
    // has a unit. If there is none the result is null, not a starting course.
    if (!learner.activities.empty()) {
        const auto lastPlayedCourse = std::ranges::find_if(courses, [&](const Course& course) {
            const auto lastPlayed = ProfileExtension::GetLastPlayed(learner, *course);
            return lastPlayed && lastPlayed->unit;
        });
        return lastPlayedCourse != courses.end() ? *lastPlayedCourse : nullptr;
    }
    if (Singleton::Get().Account().IsSchoolUser())
        return courses.size() > SCHOOL_COURSE_INDEX ? courses[SCHOOL_COURSE_INDEX] : nullptr;
    return ProfileExtension::GetCourseDefinitionFromPreference(learner);
}

void Router::OpenModalUnderRoot(ModalArgs modalArgs, const Owner& owner)
{
    // Before Initialize there is no root to hold the dialog, so the request is dropped.
    if (isInitialized)
        ModalController::OpenSelfClosing(root, std::move(modalArgs), owner);
}

void Router::OpenParentalGate(Action onSuccess)
{
    // The gate is placed under the current screen, so a navigation removes it too; the root serves
    // when there is no screen.
    const Interlude gate = CreateParentsGate(state ? state->Object() : root.data());
    gate.screen->Object()->SetSortingOrder(SortingOrders::ParentalGate);
    // The gate goes first, since onSuccess may replace the screen that holds it. The action is
    // called unchecked and must not be empty.
    gate.onFinished->Subscribe(gate.screen, [screen = gate.screen, onSuccess = std::move(onSuccess)] {
        DestroyObjectOf(screen);
        onSuccess();
    });
    gate.onLeft->Subscribe(gate.screen, [screen = gate.screen] { DestroyObjectOf(screen); });
}

} // namespace Quillby
