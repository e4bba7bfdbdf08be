// quillby [LINK]

#include "app/StartupScene.h"
#include "core/config/AppUrlConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/SingleInstance.h"

#include <QGuiApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    using namespace Quillby;

    Engine::PrepareProcess();
    SetApplicationIdentity();
    const QGuiApplication application(argc, argv);

    const QString link = QGuiApplication::arguments().value(1);
    SingleInstance instance;
    if (!instance.Claim(link))
        return 0;
    DeepLinks::SetLaunchUrl(link);
    Guarded([] { DeepLinks::RegisterScheme(AppUrlConfig::Load().baseDeepLinkUrlScheme); });

    // As large as the screens were drawn for, but never larger than the screen has room for.
    QSize windowSize{1280, 800};
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        windowSize = windowSize.boundedTo(screen->availableSize());
    Engine engine(windowSize);
    CreateStartupScene();
    return engine.Run();
}
