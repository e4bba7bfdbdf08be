// Every built-in resource that the code names by path: a misspelt path or a broken template is found only when a
// person reaches that screen, and a missing configuration silently keeps its defaults.

#include "activities/host/ActivityCelebrationView.h"
#include "activities/host/ActivityView.h"
#include "activities/host/GameCompleteView.h"
#include "activities/host/ProgressStarView.h"
#include "content/ContentDefines.h"
#include "content/ContentManager.h"
#include "content/model/activities/ActivityConfig.h"
#include "content/model/activities/ReviewWordCountConfig.h"
#include "core/CoreDefines.h"
#include "core/analytics/attribution/AttriboAnalyticsService.h"
#include "core/analytics/engagement/NudgelyBridge.h"
#include "core/config/AppUrlConfig.h"
#include "core/config/ApplicationURLDefines.h"
#include "core/config/DefaultCoursePreferenceConfig.h"
#include "core/config/ZebClient.h"
#include "core/loading/LoadingView.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalView.h"
#include "core/startup/BootstrapView.h"
#include "core/tools/DebugActivityInfoView.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/BundleManifest.h"
#include "learners/account/AccountDefines.h"
#include "onboarding/OnboardingDefines.h"
#include "onboarding/environment/EnvironmentSelectDefines.h"
#include "onboarding/environment/EnvironmentSelectView.h"
#include "onboarding/overview/AccountOverviewView.h"
#include "onboarding/registration/ForgottenPasswordView.h"
#include "onboarding/registration/RegistrationView.h"
#include "onboarding/school/SchoolLoginView.h"
#include "onboarding/school/SchoolOnboardingDefines.h"
#include "onboarding/signin/ConsentView.h"
#include "onboarding/signin/LoginView.h"
#include "onboarding/signin/WhatsNewView.h"
#include "onboarding/welcome/WelcomeView.h"
#include "parents/ParentsDefines.h"
#include "parents/account/ParentsDashboardAccountDeleteView.h"
#include "parents/account/ParentsDashboardAccountView.h"
#include "parents/content/ParentsDashboardContentView.h"
#include "parents/dashboard/ParentsDashboardHomeView.h"
#include "parents/dashboard/ParentsDashboardSettingsView.h"
#include "parents/dashboard/ParentsDashboardView.h"
#include "parents/help/DeviceInfoView.h"
#include "parents/help/ParentsDashboardHelpView.h"
#include "parents/profiles/ParentsDashboardProfilesView.h"
#include "parents/progress/LearnerProgressView.h"
#include "screens/book/BookDefines.h"
#include "screens/book/BookPage.h"
#include "screens/book/BookView.h"
#include "screens/freeplay/FreePlayDefines.h"
#include "screens/freeplay/FreePlayView.h"
#include "screens/gate/ParentsGateView.h"
#include "screens/home/HomeView.h"
#include "screens/profiles/AddProfileView.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/profiles/EditProfileView.h"
#include "screens/profiles/SelectAvatarView.h"
#include "screens/profiles/SelectProfileView.h"
#include "screens/profiles/StartingCourseSelectionView.h"
#include "screens/profiles/UnlockActivitiesView.h"
#include "screens/prototype/ContentManagementController.h"
#include "screens/prototype/PrototypeState.h"
#include "screens/rewards/RewardProgressView.h"
#include "screens/rewards/RewardsDefines.h"
#include "screens/rewards/RewardsView.h"
#include "screens/shells/CourseShells.h"
#include "screens/video/VideoDefines.h"
#include "screens/video/VideoPlayerView.h"
#include "screens/welcomeback/WelcomeBackDefines.h"
#include "screens/welcomeback/WelcomeBackProfileView.h"
#include "screens/welcomeback/WelcomeBackView.h"
#include "screens/world/WorldDefines.h"
#include "screens/world/WorldView.h"
#include "screens/world/pages/CoursePageView.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/debugmenu/DebugMenu.h"

#include <QFile>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

/// A template, and how the code makes it: as a scene object with a T on its root.
struct Made {
    // Also the label that failures are reported under.
    QString path;
    // Makes the template under the given parent. The result is a plain QObject pointer so that
    // templates with different root types fit in one list.
    std::function<QObject*(QQuickItem*)> instantiate;
};

// Nothing is loaded here: the work waits in the lambda until the test calls it, so that a wrong
// path fails under its own name and not while the list is built. The path is copied into the
// lambda because some callers pass a temporary, such as MODAL_VIEW + WIDE_SUFFIX, that is gone by
// then. T must derive from QObject for its pointer to be returned.
template <class T>
Made As(const QString& path)
{
    return {path, [path](QQuickItem* parent) { return Utils::InstantiateResource<T>(path, parent); }};
}

// For templates whose root is not asked for a particular type: the scene object itself is the
// result. Loading is also put off until the call, so a missing template is reported under its own
// path.
Made Plain(const QString& path)
{
    return {path, [path](QQuickItem* parent) { return Scene::Instantiate(Resources::LoadTemplate(path), parent); }};
}

// The list is kept by hand, and a template that the code starts to name is tested only once it is
// added here. One type may appear several times, as LoadingView does for four paths, because each
// path is a template of its own that can break while the others work.
std::vector<Made> EveryTemplate()
{
    using namespace CoreDefines::Resources;
    namespace Account = AccountDefines::Resources;
    namespace Parents = ParentsDefines::Resources;
    namespace World = WorldDefines::Resources;
    namespace Prototype = PrototypeDefines::Resources;
    // Some paths are put together from parts, and must be joined here just as the resource is
    // named: the wide modal views add WIDE_SUFFIX, and the account and help views of the parents'
    // dashboard need Parents::BASE in front.
    return {
        As<BootstrapView>(BOOTSTRAP_VIEW),
        As<LoadingView>(LOADING_VIEW),
        As<LoadingView>(ZEL_LOADING_VIEW),
        As<LoadingView>(INPUT_BLOCK_VIEW),
        As<LoadingView>(INPUT_BLOCK_CENTRAL_VIEW),
        As<ModalView>(MODAL_VIEW),
        As<ModalView>(MODAL_VIEW + WIDE_SUFFIX),
        As<ModalView>(MODAL_REACTIVE_VIEW),
        As<ModalView>(MODAL_REACTIVE_VIEW + WIDE_SUFFIX),
        As<ModalView>(MODAL_PORTRIAT_VIEW),
        As<DebugMenu>(DebugMenu::TEMPLATE),
        As<DebugActivityInfoView>(DebugHelpersDefines::Resources::DEBUG_ACTIVITY_INFO_VIEW),
        As<EnvironmentSelectView>(EnvironmentSelectDefines::Resources::ENVIRONMENT_SELECT_VIEW),
        As<SchoolLoginView>(SchoolOnboardingDefines::Resources::SCHOOL_LOGIN_VIEW),
        As<WelcomeView>(OnboardingDefines::Resources::WELCOME_VIEW),
        As<ForgottenPasswordView>(OnboardingDefines::Resources::FORGOTTEN_PASSWORD_VIEW),
        As<RegistrationView>(Account::REGISTRATION_VIEW),
        As<LoginView>(Account::LOGIN_VIEW),
        As<WhatsNewView>(Account::WHATS_NEW_VIEW),
        As<ConsentView>(Account::CONSENT_VIEW),
        As<AccountOverviewView>(Account::ACCOUNT_OVERVIEW_VIEW),
        As<SelectProfileView>(Account::SELECT_PROFILE_VIEW),
        As<AddProfileView>(Account::ADD_PROFILE_VIEW),
        As<SelectAvatarView>(Account::SELECT_AVATAR_VIEW),
        As<EditProfileView>(Account::EDIT_PROFILE_VIEW),
        As<StartingCourseSelectionView>(Account::STARTING_COURSE_SELECTION_VIEW),
        As<UnlockActivitiesView>("Parents/UnlockActivitiesView"),
        As<ParentsGateView>("Parents/ParentsGateView"),
        As<ParentsDashboardView>(Parents::PARENTS_DASHBOARD_VIEW),
        As<ParentsDashboardHomeView>(Parents::PARENTS_DASHBOARD_HOME_VIEW),
        As<ParentsDashboardProfilesView>(Parents::PARENTS_DASHBOARD_PROFILES_VIEW),
        As<ParentsDashboardSettingsView>(Parents::PARENTS_DASHBOARD_SETTINGS_VIEW),
        As<ParentsDashboardContentView>(Parents::PARENTS_DASHBOARD_CONTENT_VIEW),
        As<ParentsDashboardAccountDeleteView>(Parents::PARENTS_DASHBOARD_ACCOUNT_DELETION_VIEW),
        As<DeviceInfoView>(Parents::DEVICE_INFO_VIEW),
        As<LearnerProgressView>(Parents::LEARNER_PROGRESS_VIEW),
        As<ParentsDashboardAccountView>(Parents::BASE + Parents::PARENTS_DASHBOARD_ACCOUNT_VIEW_4_3),
        As<ParentsDashboardAccountView>(Parents::BASE + Parents::PARENTS_DASHBOARD_ACCOUNT_VIEW_WIDE),
        As<ParentsDashboardHelpView>(Parents::BASE + Parents::PARENTS_DASHBOARD_HELP_VIEW_4_3),
        As<ParentsDashboardHelpView>(Parents::BASE + Parents::PARENTS_DASHBOARD_HELP_VIEW_WIDE),
        As<HomeView>("Home/HomeView"),
        As<CourseShellView>(AbcDefines::Resources::ABC_VIEW),
        As<CourseShellView>(ZELCourseDefines::Resources::ZELCOURSE_VIEW),
        As<WorldView>(World::ABC_WORLD_STATE_VIEW),
        As<WorldView>(World::MBM_WORLD_STATE_VIEW),
        As<WorldView>(World::ZEL_WORLD_STATE_VIEW),
        As<CoursePageView>(World::ABC_WORLD_PAGE_VIEW),
        As<CoursePageView>(World::MBM_WORLD_PAGE_VIEW),
        As<CoursePageView>(World::ZEL_WORLD_PAGE_VIEW),
        Plain(World::WORLD_STARS),
        As<RewardProgressView>(RewardsDefines::Resources::PROGRESS_VIEW),
        As<RewardsView>(RewardsDefines::Resources::REWARDS_VIEW),
        As<FreePlayView>(FreePlayDefines::Resources::FREE_PLAY_VIEW),
        As<BookView>(BookDefines::Resources::BOOK_VIEW),
        As<BookPage>(BookDefines::Resources::COVER),
        As<BookPage>(BookDefines::Resources::PAGE),
        As<BookPage>(BookDefines::Resources::EMPTY_PAGE),
        As<VideoPlayerView>(VideoDefines::Resources::VIDEO_PLAYER_VIEW),
        As<WelcomeBackView>(WelcomeBackDefines::Resources::WELCOME_BACK_VIEW),
        As<WelcomeBackProfileView>(WelcomeBackDefines::Resources::WELCOME_BACK_PROFILE_VIEW),
        As<ActivityView>("Phonics/ActivityView"),
        As<ActivityCelebrationView>("Phonics/ActivityCelebrationView"),
        As<GameCompleteView>("Phonics/GameCompleteView"),
        As<ProgressStarView>("Phonics/ProgressStarView"),
        As<ContentManagementView>(ContentDefines::Resources::CONTENT_MANAGEMENT_VIEW),
        As<PrototypeView>(Prototype::PROTOTYPE_VIEW),
        Plain(Prototype::SNAIL),
        Plain(Prototype::VECTOR),
        // Prototype::ACTIVITY_LOAD_TEST downloads a game as it wakes: the developer journey makes it, with a backend.
    };
}

TEST(BuiltInResources, EveryTemplateTheCodeNamesIsMadeWithoutComplaint)
{
    // Localisation is set up before the first recorder exists, so whatever it logs is not held
    // against a template.
    LocalisationDefines::Initialise();
    SceneObject* root = Scene::CreateObject("Root");
    // All templates are tried in one test and under one root, so each pass has to clean up after
    // itself before the next begins.
    for (const auto& [path, instantiate] : EveryTemplate()) {
        SCOPED_TRACE(path.toStdString());
        // A recorder for each template, made before the template is, catches complaints from its
        // construction onwards and keeps them apart from those of other paths.
        const LogRecorder log;
        // If instantiation throws, this stays null: the check on it fails too, the clean-up is
        // skipped, and the loop goes on to the next template, so one run reports every broken
        // path.
        QObject* made = nullptr;
        EXPECT_NO_THROW(made = instantiate(root));
        // The scene runs on before the log is judged, so that complaints raised after construction
        // count as well.
        Driver::Advance(1);
        EXPECT_TRUE(made);
        EXPECT_EQ(log.Problems(), QStringList{});
        // As yields the T on the root and not the root itself, so ObjectOf leads back to the scene
        // object, which is what has to go.
        if (made)
            Destroy(ObjectOf(made));
        // This step runs while the template's own recorder still stands, so what is logged during
        // it is not counted against the next template.
        Driver::Step();
    }
}

/// The fields of a configuration file that its record does not read: each is a misspelling that keeps a default.
template <class Record>
QStringList UnreadFields(const QString& path)
{
    // Works by a round trip: the file is loaded into a Record, the Record is written out again,
    // and the names it writes are taken away from those in the file. If the file holds "url" and
    // "tiemout" and the Record knows "url" and "timeout", the Record writes its own two names and
    // the answer is "tiemout".
    const QUrl file = Resources::Find(path, {"json"});
    // A missing file has no fields to complain about and would pass for a correct one, so it
    // answers with an entry that makes the caller's comparison fail.
    if (file.isEmpty())
        return {"the file itself"};
    // This relies on the Record writing each field that it reads: one left out of the output would
    // be reported as unread. Should the output not parse, the object is empty and every field of
    // the file is reported.
    const QJsonObject written = QJsonDocument::fromJson(AssetJson::Write(*AssetJson::Load<Record>(file))).object();
    QStringList unread = AssetJson::ReadObject(file).keys();
    // Names are compared exactly, case included, and only at the top level; a misspelling inside a
    // nested object does not show here.
    unread.removeIf([&](const QString& field) { return written.contains(field); });
    return unread;
}

TEST(BuiltInResources, EveryConfigurationIsThereAndHoldsOnlyWhatItsRecordReads)
{
    // Each path is paired with the record type that reads it. The files are read while this array
    // is built, so a load that throws ends the test before any comparison is made.
    const std::pair<QString, QStringList> cases[] = {
        {ApplicationURLDefines::CONFIG, UnreadFields<AppUrlConfig>(ApplicationURLDefines::CONFIG)},
        {"Core/AttriboProjectIDs", UnreadFields<AttriboProjectIDs>("Core/AttriboProjectIDs")},
        {"Core/Nudgely", UnreadFields<NudgelyConfig>("Core/Nudgely")},
        {"Core/ZebClient", UnreadFields<ZebClient>("Core/ZebClient")},
        {"Core/DefaultCoursePreferenceConfig",
         UnreadFields<DefaultCoursePreferenceConfig>("Core/DefaultCoursePreferenceConfig")},
        {AccountDefines::Resources::AVATAR_LIST,
         UnreadFields<AvatarListConfig>(AccountDefines::Resources::AVATAR_LIST)},
        {ReviewResourceDefines::WORD_COUNT_CONFIG,
         UnreadFields<ReviewWordCountConfig>(ReviewResourceDefines::WORD_COUNT_CONFIG)},
        {BundleManifest::RESOURCE_PATH, UnreadFields<BundleManifest>(BundleManifest::RESOURCE_PATH)},
    };
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // names of the unread fields.
    for (const auto& [path, unread] : cases)
        EXPECT_EQ(unread, QStringList{}) << path.toStdString();

    const QStringList reusable = Resources::List(ReviewResourceDefines::REUSABLE_ACTIVITIES);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(reusable.isEmpty());
    for (const QString& path : reusable)
        EXPECT_NO_THROW(AssetJson::LoadResource<ActivityConfig>(path)) << path.toStdString();
    // A missing "emails" field reads as an undefined value, which turns into an empty array, so
    // this fails for an absent list as well as for an empty one.
    EXPECT_FALSE(Resources::LoadJson("DebugMenu/EmailAddresses")["emails"].toArray().isEmpty());
    // The round trip above vouches for the names of the fields, not for their content: a manifest
    // with no bundles would pass it.
    EXPECT_FALSE(AssetJson::LoadResource<BundleManifest>(BundleManifest::RESOURCE_PATH)->bundles.empty());
}

// An address that was found is not enough, the file behind it has to be there too. An empty
// address answers false before FileName is asked.
bool Exists(const QUrl& file)
{
    return !file.isEmpty() && QFile::exists(Resources::FileName(file));
}

TEST(BuiltInResources, EveryPictureAndSoundOfTheCodeAndTheCatalogueIsThere)
{
    using namespace WorldDefines::Resources;
    for (const QString& path : {WORLD_VIDEO_ICON, WORLD_BOOK_ICON, WORLD_REVIEW_ICON, CoreDefines::Images::SNAIL_SLOW})
        EXPECT_TRUE(Exists(Resources::LoadSprite(path))) << path.toStdString();
    // Only a wav file will do; the same name with another extension is not found.
    EXPECT_TRUE(Resources::Find("Audio/new_assignment", {"wav"}).isValid());
    // Checked by itself, since with no cars listed the loop would have nothing to test.
    EXPECT_FALSE(Resources::List(WORLD_CAR_COLOURS).isEmpty());
    for (const QString& car : Resources::List(WORLD_CAR_COLOURS))
        EXPECT_TRUE(Exists(Resources::LoadSprite(car))) << car.toStdString();
    const AvatarListConfig avatars = AvatarListConfig::Load();
    // As with the cars, a list that loaded empty must fail here and not slip through the loop.
    EXPECT_GT(avatars.AvatarsLength(), 0);
    for (int index = 0; index < avatars.AvatarsLength(); ++index)
        EXPECT_TRUE(Exists(avatars.GetAvatar(index))) << avatars.GetAvatar(index).toString().toStdString();

    // Made before the catalogue, so that complaints from its construction and its loading are both
    // recorded.
    const LogRecorder log;
    ContentManager catalogue;
    // Loading is asynchronous, and the lists and courses below may be read only once it has
    // finished.
    Driver::Await(catalogue.InitializeAsync());
    EXPECT_EQ(log.Problems(), QStringList{});
    // The pointers spare copies of the lists; they point to what the catalogue hands out by
    // reference, so it has to outlive the loop.
    for (const IdentifierList* list :
         {&catalogue.Activity(), &catalogue.Video(), &catalogue.Book(), &catalogue.Reward()})
        EXPECT_FALSE(list->identifiers.isEmpty());
    // With no courses the loops below would check nothing, so the test stops here.
    ASSERT_FALSE(catalogue.CourseDefinitions().empty());
    for (const auto& course : catalogue.CourseDefinitions()) {
        // A lesson may go without a thumbnail, but one that names a picture must have it.
        for (const auto& lesson : course->lessons)
            EXPECT_TRUE(lesson->thumbnail.isEmpty() || Exists(lesson->thumbnail)) << lesson->identifier.toStdString();
        // Unlike a lesson, an item must have an icon: Exists refuses an empty address.
        for (const auto& item : course->GetContentDefinitions())
            EXPECT_TRUE(Exists(item->thumbnailIcon)) << item->identifier.toStdString();
        // Rewards are held to the same rule as items, and the identifier in the message tells
        // which one lacks its picture.
        for (const auto& reward : course->rewards)
            EXPECT_TRUE(Exists(reward->presentIcon)) << reward->identifier.toStdString();
    }
}

} // namespace
} // namespace Quillby
