#include "Meter.h"
#include "Scenarios.h"
#include "Session.h"
#include "app/StartupScene.h"
#include "content/ContentManager.h"
#include "content/downloads/DownloadContent.h"
#include "content/downloads/DownloadTasks.h"
#include "core/loading/LoadingView.h"
#include "core/router/Router.h"
#include "core/startup/BootstrapView.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "engine/Engine.h"
#include "engine/async/FramePace.h"
#include "engine/async/Waits.h"
#include "screens/book/BookState.h"
#include "screens/world/WorldController.h"
#include "support/Driver.h"
#include "support/pupil/Sight.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

namespace Quillby::Scenarios {
namespace {

constexpr float SETTLING_SECONDS = 1.5F;
constexpr float STILL_SECONDS = 4;
/// As long as a child's attention is elsewhere, after what a screen does as it opens.
constexpr float REST_SETTLING_SECONDS = 4;
constexpr float REST_SECONDS = 10;
/// From the screen's opening until ambient motion has stopped: the app is idle, and each loop has played out its pass.
constexpr float IDLE_SETTLING_SECONDS = FramePace::IDLE_SECONDS + 6;

/// A game of each kind of loop, by its template or a variant of it.
const QStringList GAMES_AT_REST{
    "ListenUpActivity",
    "UnscrambleActivity",
    "SlideSoundSortingActivity",
    "LetterSelectTortoiseFruitActivity",
    "KnockoutBirdEggsActivity",
    "WordSearchActivity",
    "BoardBurstActivity",
    "SlideBirdFruitActivity",
    "WordSelectAntBranchActivity",
    "WordTumblerCrocPotActivity",
    "HearAndSpellActivity",
};

double SinceLaunch()
{
    return Meter::WallMilliseconds() - qEnvironmentVariable(LAUNCHED_AT).toDouble();
}

/// Until a screen is up and neither the start-up bar nor an overlay keeps touches from it. An overlay whose wait has
/// ended lets touches through while it fades.
Task<> WaitForTouchesToReachFirstScreen()
{
    co_await WaitUntil(Owner::App(), [] { return Driver::Find<BootstrapView>() != nullptr; });
    co_await WaitUntil(Owner::App(), [bar = QPointer(Driver::Find<BootstrapView>())] {
        return Singleton::Get().Router().State() && !(bar && bar->CanvasGroup()->BlocksRaycasts()) &&
               std::ranges::none_of(Driver::FindAll<LoadingView>(),
                                    [](const LoadingView* overlay) { return overlay->CanvasGroup()->BlocksInput(); });
    });
}

/// And until the overlays of the start have faded, so that what comes next is measured on its own.
Task<> WaitForFirstScreen()
{
    co_await WaitForTouchesToReachFirstScreen();
    co_await WaitUntil(Owner::App(), [] { return !Driver::Find<LoadingView>(); });
}

Task<> WatchStart()
{
    co_await WaitForTouchesToReachFirstScreen();
    Meter::Record("usable", SinceLaunch());
    co_await WaitForFirstScreen();
    Meter::Record("overlays-gone", SinceLaunch());
    co_await WaitForSeconds(SETTLING_SECONDS);
    Meter::Record("memory-first", Meter::ResidentMebibytes());
    QCoreApplication::exit();
}

Task<> WatchStillScreen()
{
    co_await WaitForFirstScreen();
    Singleton::Get().Router().GoToLogin({});
    co_await WaitForSeconds(SETTLING_SECONDS);
    const double work = Meter::WorkMilliseconds();
    const double wall = Meter::WallMilliseconds();
    co_await WaitForSeconds(STILL_SECONDS);
    Meter::Record("still", 100 * (Meter::WorkMilliseconds() - work) / (Meter::WallMilliseconds() - wall));
    QCoreApplication::exit();
}

Task<> Show(std::function<void()> navigation)
{
    const QPointer<Behaviour> old = Singleton::Get().Router().State();
    navigation();
    co_await WaitUntil(Owner::App(), [old] { return Singleton::Get().Router().State() != old; });
    co_await WaitUntil(Owner::App(), [] { return !Driver::Find<LoadingView>(); });
}

/// Opens the item from its course's map and waits until it asks for a touch.
Task<> OpenItem(Session::Item item)
{
    ContentManager& content = Singleton::Get().Content();
    const auto [lesson, _] = content.GetLessonAndActivityByIdentifier(item->identifier).value();
    if (!co_await DownloadOperationProvidersTask::Execute(DownloadLessonContent::GetLessonDefinitions(*lesson)))
        throw std::runtime_error("Cannot download " + item->identifier.toStdString());
    co_await WaitUntil(Owner::App(), [] { return !Driver::Find<LoadingView>(); });
    const auto courses = Session::CoursesWithMaps();
    const auto course = *std::ranges::find_if(
        courses, [&](const auto& each) { return std::ranges::find(each->lessons, lesson) != each->lessons.end(); });
    co_await Show([course] { Singleton::Get().Router().GoToWorld(course); });
    co_await WaitUntil(Owner::App(), [] { return Driver::Find<WorldController>() != nullptr; });
    Driver::Find<WorldController>()->OnPageContentClicked.Raise(lesson, item);
    const bool isGame = item->ContentType() == ContentType::Activity;
    co_await WaitUntil(Owner::App(), [isGame] {
        return !Driver::Find<LoadingView>() &&
               (isGame ? !Sight::Choices().isEmpty() : Driver::Find<BookState>() != nullptr);
    });
}

/// The tour is for a device that nobody has signed in on.
Task<> ShowWelcome()
{
    co_await LogoutRequest::Execute();
    co_await Show([] { Singleton::Get().Router().GoToOnboarding(); });
}

/// A child opens each screen with a touch: the pointer moves over a corner of the window as the screen is asked for.
void Stir()
{
    QQuickWindow& window = Engine::Instance().Window();
    QMouseEvent move(QEvent::MouseMove, {1, 1}, window.mapToGlobal(QPointF{1, 1}), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

/// Records the processor, in percent of a core, that the next REST_SECONDS take.
Task<> MeasureProcessor(const char* row, QString screen)
{
    const double work = Meter::WorkMilliseconds();
    const double wall = Meter::WallMilliseconds();
    co_await WaitForSeconds(REST_SECONDS);
    Meter::Record(row, 100 * (Meter::WorkMilliseconds() - work) / (Meter::WallMilliseconds() - wall), screen);
}

/// Shows the screen and records the processor that it takes while nothing touches it: in its first seconds, while
/// its ambient motion plays, and once the app is idle and that motion has stopped. QUILLBY_BENCH_SCREEN keeps to the
/// screens whose names contain it.
Task<> MeasureAtRest(QString screen, std::function<Task<>()> show)
{
    if (!screen.contains(qEnvironmentVariable("QUILLBY_BENCH_SCREEN")))
        co_return;
    Stir();
    co_await show();
    const double shown = Meter::WallMilliseconds();
    co_await WaitForSeconds(REST_SETTLING_SECONDS);
    Driver::Screenshot("rest " + screen);
    co_await MeasureProcessor("alone", screen);
    co_await WaitForSeconds(static_cast<float>(IDLE_SETTLING_SECONDS - (Meter::WallMilliseconds() - shown) / 1000));
    Driver::Screenshot("idle " + screen);
    co_await MeasureProcessor("rest", screen);
}

Task<> MeasureScreen(QString screen, std::function<void()> navigation)
{
    co_await MeasureAtRest(screen, [navigation] { return Show(navigation); });
}

Task<> MeasureItem(QString screen, Session::Item item)
{
    co_await MeasureAtRest(screen, [item] { return OpenItem(item); });
}

Task<> WatchScreensAtRest()
{
    co_await WaitForFirstScreen();
    Router& router = Singleton::Get().Router();
    co_await MeasureScreen("home-or-school choice", [&] { router.GoToEnvironmentSelect(); });
    co_await MeasureScreen("learner picker", [&] { router.GoToHomeWithOverview(); });
    co_await MeasureScreen("home", [&] { router.GoToHome(); });
    for (const auto& course : Session::CoursesWithMaps())
        co_await MeasureScreen("map of " + course->name, [&] { router.GoToWorld(course); });
    const ContentList items = Session::Items();
    for (const QString& game : GAMES_AT_REST) {
        const auto item = std::ranges::find_if(items, [&](const Session::Item& each) {
            const auto activity = std::dynamic_pointer_cast<ActivityDefinition>(each);
            return activity && activity->TemplateKey().startsWith(game);
        });
        if (item == items.end())
            throw std::runtime_error("No game " + game.toStdString());
        co_await MeasureItem(game, *item);
    }
    co_await MeasureItem("a book", *std::ranges::find(items, ContentType::Book, &ContentDefinition::ContentType));
    for (const auto& [tab, name] : {std::pair{FreePlayTab::Games, "games"},
                                    {FreePlayTab::Music, "music"},
                                    {FreePlayTab::Book, "books"},
                                    {FreePlayTab::Rewards, "rewards"}}) {
        co_await MeasureScreen(QString("free play, ") + name,
                               [&] { router.GoToFreePlay(Session::CoursesWithMaps(), tab); });
    }
    co_await MeasureScreen("grown-ups' dashboard", [&] { router.GoToParents(DashboardSubStates::Home); });
    co_await MeasureAtRest("welcome carousel", ShowWelcome);
    QCoreApplication::exit();
}

} // namespace

void Start()
{
    QQuickWindow* window = &Engine::Instance().Window();
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { Meter::Record("first-frame", SinceLaunch()); },
        Qt::SingleShotConnection);
    CreateStartupScene();
    WatchStart();
    Engine::Instance().Run();
}

void Rest()
{
    CreateStartupScene();
    WatchScreensAtRest();
    Engine::Instance().Run();
}

void Still()
{
    CreateStartupScene();
    WatchStillScreen();
    Engine::Instance().Run();
}

} // namespace Quillby::Scenarios
