// Every test process has a headless engine on a manual clock, and a data folder of its own.

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "support/Driver.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using namespace Quillby;

    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        const QCoreApplication application(argc, argv);
        return RUN_ALL_TESTS();
    }

    const QTemporaryDir scratch;
    // A test that continues in a child process hands it its own data folder.
    const QString dataFolder = qEnvironmentVariable("QUILLBY_TEST_DATA_DIR", scratch.filePath("data"));
    QDir().mkpath(dataFolder);
    qputenv("QUILLBY_DATA_DIR", dataFolder.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    // A test can be run in a real window. Its sounds still follow the manual clock, so it gets no sound card.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QUILLBY_TEST_PLATFORM", "offscreen").toLocal8Bit());
    qputenv("ALSOFT_DRIVERS", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    Engine::PrepareProcess();
    Log::SetPrintLevel(qEnvironmentVariableIsSet("QUILLBY_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    RandomSource::Seed(qEnvironmentVariableIntValue("QUILLBY_SEED"));

    const QGuiApplication application(argc, argv);
    const Engine engine({1365, 768});
    Driver::Attach();
    const int failed = RUN_ALL_TESTS();
    Driver::Detach();
    return failed;
}
