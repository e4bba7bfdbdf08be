#include "engine/assets/Resources.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/utils/ColourExtensions.h"

#include <QDir>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(Kit, EveryControlAndPlaceLoadsWithoutComplaint)
{
    for (const QString name : {"Gallery", "Places"}) {
        const LogRecorder log;
        const auto source =
            Resources::CompileTemplate(QUrl::fromLocalFile(QDir(KIT_TEST_FOLDER).filePath(name + ".qml")));
        SceneObject* sheet = Scene::Instantiate(source.get());
        Driver::Advance(1);
        Driver::Screenshot("Kit" + name);
        EXPECT_EQ(log.Problems(), QStringList{});
        Destroy(sheet);
    }
}

TEST(Kit, RoundedShapesHaveNoSeamsInAScaledWindowAndKeepToTheirMask)
{
    Driver::Resize({1920, 1080});
    const SceneObject* scene = Driver::Load(R"(import Quillby.Kit
        Block { width: 400; height: 400; color: "white"
            Rectangle { width: 300; height: 27; radius: 13; color: "black" }
            Item { y: 100; width: 100; height: 100; clip: true; Block { width: 300; height: 100; radius: 20; color: "black" } }
        })");
    Driver::Step();
    const QImage frame = scene->window()->grabWindow();
    for (int y = 8; y < 30; ++y)
        EXPECT_EQ(frame.pixelColor(10, y), QColor(Qt::black)) << y;
    EXPECT_EQ(frame.pixelColor(100, 210), QColor(Qt::black));
    EXPECT_EQ(frame.pixelColor(200, 210), QColor(Qt::white));
    EXPECT_TRUE(scene->childItems()[1]->inherits("Quillby::SmoothRectangle"));
}

TEST(Kit, AButtonsWordsStandOutOnEveryColourOfThePalette)
{
    for (const QString colour : {"purple", "pink", "blue", "red", "yellow", "orange", "teal", "green", "grey"}) {
        SceneObject* scene = Driver::Load(
            "import Quillby.Kit\nSceneObject { PillButton { x: 20; y: 20; width: 300; color: Theme." + colour + " } }");
        Driver::Step();
        const QObject* button = scene->childItems().at(0);
        const QImage frame = scene->window()->grabWindow();
        const QColor face = frame.pixelColor(170, 20 + static_cast<int>(button->property("height").toReal() / 2) - 4);
        EXPECT_GE(ColourExtensions::Contrast(button->property("contentColor").value<QColor>(), face),
                  ColourExtensions::READABLE)
            << qPrintable(colour);
        Destroy(scene);
    }
}

} // namespace
} // namespace Quillby
