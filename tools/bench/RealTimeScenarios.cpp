#include "Meter.h"
#include "Scenarios.h"
#include "app/StartupScene.h"
#include "core/loading/LoadingView.h"
#include "core/router/Router.h"
#include "core/startup/BootstrapView.h"
#include "core/startup/Singleton.h"
#include "engine/Engine.h"
#include "engine/async/Waits.h"
#include "support/Driver.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace Quillby::Scenarios {
namespace {

constexpr float SETTLING_SECONDS = 1.5F;
constexpr float STILL_SECONDS = 4;

double SinceLaunch()
{
    return Meter::WallMilliseconds() - qEnvironmentVariable(LAUNCHED_AT).toDouble();
}

/// Until the start-up bar lets touches through and no overlay is up.
Task<> WaitForFirstScreen()
{
    co_await WaitUntil(Owner::App(), [] { return Driver::Find<BootstrapView>() != nullptr; });
    co_await WaitUntil(Owner::App(), [bar = QPointer(Driver::Find<BootstrapView>())] {
        return !(bar && bar->CanvasGroup()->BlocksRaycasts()) && !Driver::Find<LoadingView>();
    });
}

Task<> WatchStart()
{
    co_await WaitForFirstScreen();
    Meter::Record("usable", SinceLaunch());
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

void Still()
{
    CreateStartupScene();
    WatchStillScreen();
    Engine::Instance().Run();
}

} // namespace Quillby::Scenarios
