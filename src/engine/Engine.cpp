#include "engine/Engine.h"

#include "engine/assets/Resources.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

#include <QAnimationDriver>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>

// Qt's headers of its animation timers use the keyword that the build turns off.
#define emit
#include <QtQml/private/qabstractanimationjob_p.h>
#undef emit

namespace Quillby {
namespace {

Engine* instance = nullptr;

/// Runs the templates' own animations on the frame clock.
class FrameAnimationDriver : public QAnimationDriver {
public:
    explicit FrameAnimationDriver(QObject* parent) : QAnimationDriver(parent)
    {
        install();
        keepAlive.start();
        FrameLoop::On(FrameLoop::Phase::Animate).Subscribe(this, [this] {
            advance();
            // A template's animation moves in every frame, from the one in which it starts.
            QQmlAnimationTimer* const templates = QQmlAnimationTimer::instance(false);
            if (templates && (templates->hasStartAnimationPending() || templates->runningAnimationCount() > 0))
                Time::AskFullRate();
        });
    }

    qint64 elapsed() const override { return qRound64(Time::UnscaledNow() * 1000); }

private:
    /// With nothing running Qt restarts its own clock, and the next animation would jump to its end.
    struct EndlessAnimation : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    } keepAlive;
};

} // namespace

void Engine::PrepareProcess()
{
    qputenv("QSG_RENDER_LOOP", "basic");
    // Emulated OpenGL costs four times the start-up time and three times the memory of Qt's own software renderer.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !QFileInfo::exists("/dev/dri/renderD128"))
        qputenv("QT_QUICK_BACKEND", "software");
    Log::CaptureQtMessages();
}

Engine& Engine::Instance()
{
    if (!instance)
        throw InvalidOperationException("The engine is not running");
    return *instance;
}

Engine::Engine(QSize windowSize)
    : qml(std::make_unique<QQmlEngine>()), window(std::make_unique<QQuickWindow>()),
      stage(new SceneObject(window->contentItem()))
{
    instance = this;
    qml->addImportPath(Resources::ShareFolder() + "/qml");
    for (const QString& font : Resources::List("Fonts"))
        QFontDatabase::addApplicationFont(Resources::Find(font, {"ttf", "otf"}).toLocalFile());

    QSurfaceFormat format = window->requestedFormat();
    format.setSamples(4);
    window->setFormat(format);
    window->resize(windowSize);
    window->installEventFilter(this);
    // Hover follows the pointer as it moves. Qt would also deliver it again after every frame that changes anything, in
    // case an item moved under a pointer that keeps still: in an app made for touch, work at every frame for nothing.
    QQuickWindowPrivate::get(window.get())->deliveryAgentPrivate()->frameSynchronousHoverEnabled = false;
    stage->SetName("Stage");
    stage->setTransformOrigin(QQuickItem::TopLeft);
    FitStage();
    connect(window.get(), &QWindow::widthChanged, this, &Engine::FitStage);
    connect(window.get(), &QWindow::heightChanged, this, &Engine::FitStage);

    BehaviourSchedule::Install();
    new FrameAnimationDriver(this);
    FrameLoop::On(FrameLoop::Phase::LateUpdate).Subscribe(this, &Engine::UpdateLayouts);
    FrameLoop::On(FrameLoop::Phase::Destroy).Subscribe(this, Scene::DestroyPending);

    frameTimer.setTimerType(Qt::PreciseTimer);
    SetTargetFrameRate(60);
    connect(&frameTimer, &QTimer::timeout, this, [this] {
        const auto seconds = static_cast<float>(static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9);
        sinceLastFrame.start();
        StepFrame(seconds);
    });
}

void Engine::StepFrame(float seconds)
{
    // What is left to draw from an earlier frame hides whether this one changed anything.
    const QQuickWindowPrivate* const drawing = QQuickWindowPrivate::get(window.get());
    const bool wasClean = !drawing->dirtyItemList;
    FrameLoop::SetIdle(pace.IsIdle());
    FrameLoop::Step(seconds);
    const bool isOnGrid = Time::IsFrameDue(Time::SLOW_RATE);
    const bool hasChanged = !wasClean || drawing->dirtyItemList;
    const bool wasSlow = pace.IsSlow();
    pace.AfterFrame(isOnGrid, Time::WantsFullRate() || (!isOnGrid && hasChanged), hasChanged, seconds);
    Pace(wasSlow);
}

void Engine::Pace(bool wasSlow)
{
    if (pace.IsSlow() || wasSlow)
        frameTimer.setInterval(pace.Interval(Time::Now(), Time::TimeScale()));
}

Engine::~Engine()
{
    Guarded([] { FrameLoop::OnQuit().Raise(); });
    const QList<SceneObject*> roots = stage->Children();
    // The latest first, as what was made later may use what was made before it.
    std::for_each(roots.rbegin(), roots.rend(), Destroy);
    Scene::DestroyPending();
    window.reset();
    qml.reset();
    instance = nullptr;
}

int Engine::Run()
{
    window->show();
    sinceLastFrame.start();
    frameTimer.start();
    return QGuiApplication::exec();
}

void Engine::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
    pace.SetFullRate(targetFrameRate);
    frameTimer.setInterval(1000 / targetFrameRate);
}

void Engine::UpdateLayouts() const
{
    QQuickWindowPrivate::get(window.get())->polishItems();
}

bool Engine::eventFilter(QObject*, QEvent* event)
{
    Guarded([&] {
        Input::Observe(*event);
        if (event->isInputEvent()) {
            const bool wasSlow = pace.IsSlow();
            pace.Wake();
            Pace(wasSlow);
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool focused = event->type() == QEvent::FocusIn;
            if (std::exchange(isFocused, focused) != focused)
                FrameLoop::OnFocus().Raise(focused);
        } else if (event->type() == QEvent::WindowStateChange) {
            const bool paused = window->windowStates().testFlag(Qt::WindowMinimized);
            if (std::exchange(isPaused, paused) != paused)
                FrameLoop::OnPause().Raise(paused);
        }
    });
    return false;
}

void Engine::FitStage()
{
    const QSizeF size = window->size().expandedTo({1, 1});
    const qreal scale = std::min(size.width(), size.height()) / Camera::SHORT_SIDE;
    stage->setScale(scale);
    stage->setSize(size / scale);
}

} // namespace Quillby
