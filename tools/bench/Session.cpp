/*
 * Drives the app frame by frame and measures the processor time its steps take. The constructor
 * registers RunFrame() as the driver's frame runner; the other methods set something off in the
 * app and step the driver until a condition holds. RecordFrames() and WithoutDrawing() steer
 * RunFrame() through the fields they set for the length of a callback. A map has to be open before
 * Open() is called, and an item before Leave().
 */
#include "Session.h"

#include "Meter.h"
#include "activities/framework/AbstractActivity.h"
#include "activities/host/ActivityHost.h"
#include "app/StartupScene.h"
#include "content/ContentManager.h"
#include "content/downloads/DownloadContent.h"
#include "content/downloads/DownloadTasks.h"
#include "core/loading/LoadingView.h"
#include "core/router/Router.h"
#include "core/startup/BootstrapController.h"
#include "core/startup/Singleton.h"
#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "screens/book/BookState.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldController.h"
#include "support/Driver.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QtQuick/private/qquickwindow_p.h>

namespace Quillby {
namespace {

/// A map makes its pages in one frame and turns to the right one in the next.
constexpr int MAP_FRAMES = 3;

void WaitUntilThat(const char* what, const std::function<bool()>& condition)
{
    // The limit turns a screen that never comes into an error that names it, instead of an endless
    // run.
    if (!Driver::StepUntil(condition, 120))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

/// The way back from what is being played, or null.
Event<>* BackEvent()
{
    if (auto* game = Driver::Find<ActivityHost>())
        return &game->OnBack;
    if (auto* book = Driver::Find<BookState>())
        return &book->OnBack;
    auto* video = Driver::Find<VideoPlayerState>();
    return video ? &video->OnBack : nullptr;
}

std::shared_ptr<LessonDefinition> LessonOf(const Session::Item& item)
{
    return Singleton::Get().Content().GetLessonAndActivityByIdentifier(item->identifier).value().lesson;
}

} // namespace

Session::Session()
{
    Driver::Attach();
    Driver::SetFrameRunner([this] { RunFrame(); });
    CreateStartupScene();
    // The controller is absent both before and after start-up, so it must first be seen to appear.
    // Waiting only for its absence could succeed at once.
    WaitUntilThat("start-up", [] { return Driver::Find<BootstrapController>() != nullptr; });
    WaitUntilThat("the first screen", [] { return !Driver::Find<BootstrapController>(); });
}

Session::~Session()
{
    // The runner holds `this`, so the driver has to let go of it before the session is gone.
    Driver::SetFrameRunner({});
}

std::vector<std::shared_ptr<CourseDefinition>> Session::CoursesWithMaps()
{
    auto courses = Singleton::Get().Content().CourseDefinitions();
    std::erase_if(courses,
                  [](const auto& course) { return course->CoursePreferenceIdentifier() == CoursePreference::None; });
    return courses;
}

ContentList Session::Items()
{
    ContentList items;
    for (const auto& course : CoursesWithMaps()) {
        for (const auto& lesson : course->lessons)
            items = JoinContent(items, lesson->orderedPlayableContent);
    }
    return items;
}

void Session::Download(const Item& item)
{
    WithoutDrawing([&] {
        const ContentList lesson = DownloadLessonContent::GetLessonDefinitions(*LessonOf(item));
        // A throw from here still turns drawing on again, as WithoutDrawing() restores the flag
        // when its scope is left.
        if (!Driver::Await(DownloadOperationProvidersTask::Execute(lesson)))
            throw std::runtime_error("Cannot download " + item->identifier.toStdString());
        WaitUntilThat("the overlay to go", [] { return !Driver::Find<LoadingView>(); });
    });
    // Drawing is on again here, so what changed meanwhile can be drawn now and not within the next
    // measurement.
    Driver::Step();
}

double Session::OpenMap(const std::shared_ptr<CourseDefinition>& course)
{
    return WorkUntilMapIsDrawn([&] { Singleton::Get().Router().GoToWorld(course); });
}

double Session::Open(const Item& item)
{
    WorldController* map = Driver::Find<WorldController>();
    const double start = Meter::WorkMilliseconds();
    map->OnPageContentClicked.Raise(LessonOf(item), item);
    // Books and videos count as open once the overlay is gone and there is a way back. Games are
    // caught earlier, as soon as their activity exists.
    const auto isOpen = [] { return !Driver::Find<LoadingView>() && BackEvent(); };
    // A game's first frame is drawn under the overlay, as that begins to fade.
    WaitUntilThat("the item", [&] { return Driver::Find<AbstractActivity>() || isOpen(); });
    // Taken before the overlay fades, so the frames of the fade are not counted as work of
    // opening.
    const double work = Meter::WorkMilliseconds() - start;
    WithoutDrawing([&] { WaitUntilThat("the overlay to go", isOpen); });
    Driver::Step();
    return work;
}

double Session::Leave()
{
    return WorkUntilMapIsDrawn([] { BackEvent()->Raise(); });
}

double Session::WorkUntilMapIsDrawn(const std::function<void()>& cause)
{
    // The QPointer becomes null when the old map is destroyed. Without it, the map being left
    // could be taken for the new one and the wait would end at once. If no map was open, it is
    // null from the start.
    const QPointer<WorldController> old = Driver::Find<WorldController>();
    const double start = Meter::WorkMilliseconds();
    cause();
    WaitUntilThat("the map", [&] { return !old && Driver::Find<WorldController>(); });
    Driver::Step(MAP_FRAMES);
    return Meter::WorkMilliseconds() - start;
}

void Session::RecordFrames(const char* row, const QString& what, const std::function<void()>& steps)
{
    subject = what;
    // Restores the previous row even if a step throws, which ends the recording. `subject` keeps
    // its value, but RunFrame() reads it only while a row is set.
    const QScopedValueRollback recording{frameRow, row};
    steps();
}

void Session::WithoutDrawing(const std::function<void()>& steps)
{
    const QScopedValueRollback paused{isDrawing, false};
    steps();
}

void Session::RunFrame()
{
    // The drawn frame is timed from here too, so its row includes the logic: 2 ms of logic and 5
    // ms of drawing give 2 under "logic" and 7 under the row.
    const double start = Meter::WorkMilliseconds();
    FrameLoop::Step(Driver::FRAME);
    const double logic = Meter::WorkMilliseconds() - start;

    QQuickWindow& window = Engine::Instance().Window();
    // Qt Quick keeps the items that changed since the last frame in this list, so an empty one
    // means there is nothing to draw.
    const bool draws = isDrawing && QQuickWindowPrivate::get(&window)->dirtyItemList;
    if (draws) {
        // Straight to the window, past the filter with which the driver keeps it from drawing.
        QEvent request(QEvent::UpdateRequest);
        static_cast<QObject&>(window).event(&request);
    }
    if (!frameRow)
        return;
    if (draws)
        Meter::Record(frameRow, Meter::WorkMilliseconds() - start, subject);
    Meter::Record("logic", logic, subject);
}

} // namespace Quillby
