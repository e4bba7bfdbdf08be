// Shows one template on its own, in a window or as a PNG, for whoever is drawing it.

#include "core/localisation/LocalisationDefines.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>

// With one file the engine runs in a window; with a second, frames are stepped by hand and the
// last is saved there.
int main(int argc, char** argv)
{
    using namespace Quillby;

    QCommandLineParser parser;
    parser.addPositionalArgument("template", "A QML file whose root is a scene object.");
    parser.addPositionalArgument("picture", "The PNG to write. Without it, a window opens.", "[picture]");
    parser.addOptions(
        {{"size", "The window's size.", "WxH", "1365x768"}, {"time", "When to take the picture.", "seconds", "1"}});
    // Unlike process(), parse() does not exit on a bad option, so the help can wait until the
    // application exists.
    const bool isValid = parser.parse(QStringList(argv, argv + argc));
    const QStringList files = parser.positionalArguments();
    // Qt reads these when the application is constructed, so they must be set before it. A call
    // without files gets them too, and so can show its help without a display.
    if (files.size() != 1) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    Engine::PrepareProcess();
    const QGuiApplication application(argc, argv);
    if (!isValid || files.isEmpty())
        parser.showHelp(2);

    const QStringList size = parser.value("size").split('x');
    Engine engine({size.value(0).toInt(), size.value(1).toInt()});
    const auto source = Resources::CompileTemplate(QUrl::fromLocalFile(QFileInfo(files[0]).absoluteFilePath()));
    try {
        LocalisationDefines::Initialise();
        Scene::Instantiate(source.get());
    } catch (...) {
        Log::Exception(std::current_exception());
        return 1;
    }
    if (files.size() == 1)
        return engine.Run();

    // At least one frame is stepped before the picture is taken, even for a time of 0.
    do {
        QCoreApplication::processEvents();
        FrameLoop::Step(1.0F / 60);
    } while (Time::UnscaledNow() < parser.value("time").toDouble());
    return Camera::Capture().save(files[1]) ? 0 : 1;
}
