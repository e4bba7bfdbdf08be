/*
 * Draws templates in a real window and checks the pixels that come out. Most tests load a scene
 * through Driver, step it so that changes reach the window, then grab the frame and compare
 * colours or whole images. A grab shows the last drawn state, so each change needs a
 * Driver::Step() before the next grab. Positions in templates are in units while frames are in
 * pixels, so the tests map through the scene or Camera::PixelsPerUnit() where the two must meet
 * exactly.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Block.h"
#include "engine/ui/Rasteriser.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/utils/ColourExtensions.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

/// Writes a drawing into `folder`, and gives where it is as a template names it.
QString WriteDrawing(const QTemporaryDir& folder, const QString& name, const QByteArray& svg)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope on return, so the drawing is
    // complete before a template loads it.
    file.write(svg);
    return QUrl::fromLocalFile(file.fileName()).toString();
}

TEST(Kit, EveryControlAndPlaceLoadsWithoutComplaint)
{
    for (const QString name : {"Gallery", "Places"}) {
        // A new recorder for each sheet ties a problem to the sheet that caused it. It must exist
        // before the template is compiled, since compiling can complain too.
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
    // The black shape is 27 high with a radius of 13, so its two rounded ends leave just 27 - 26 =
    // 1 unit between them, where a seam would show. The second shape is 300 wide inside an Item
    // that clips at 100.
    const SceneObject* scene = Driver::Load(R"(import Quillby.Kit
        Block { width: 400; height: 400; color: "white"
            Rectangle { width: 300; height: 27; radius: 13; color: "black" }
            Item { y: 100; width: 100; height: 100; clip: true; Block { width: 300; height: 100; radius: 20; color: "black" } }
        })");
    Driver::Step();
    const QImage frame = scene->window()->grabWindow();
    // Column 10 runs down through the rounded left end, across the place where the upper and lower
    // corners meet.
    for (int y = 8; y < 30; ++y)
        EXPECT_EQ(frame.pixelColor(10, y), QColor(Qt::black)) << y;
    EXPECT_EQ(frame.pixelColor(100, 210), QColor(Qt::black));
    // This pixel lies within the 300 units of the shape but past the 100 of its clipping Item, so
    // the white behind must show.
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
        // The face is read from the frame, not from the theme, so the contrast is that of the
        // colour really painted. Column 170 is the middle of the button, 20 + 300 / 2, and the row
        // is four above its middle: a height of 60 would give 20 + 30 - 4 = 46.
        const QColor face = frame.pixelColor(170, 20 + static_cast<int>(button->property("height").toReal() / 2) - 4);
        EXPECT_GE(ColourExtensions::Contrast(button->property("contentColor").value<QColor>(), face),
                  ColourExtensions::READABLE)
            << qPrintable(colour);
        Destroy(scene);
    }
}

TEST(Kit, ShapesAndPicturesFollowTheirChangesOnWholePixelsAndTurned)
{
    Driver::Resize({1920, 1080});
    const QTemporaryDir folder;
    // RGB32 has no alpha channel, which makes the saved picture opaque.
    QImage opaque(64, 64, QImage::Format_RGB32);
    opaque.fill(Qt::green);
    ASSERT_TRUE(opaque.save(folder.filePath("green.png")));
    // Moved and Turned start with the same size, radius and colour, so that a change to one could
    // show up in the other if they shared a drawing. The picture's 64.3 units scaled by 1.005 come
    // to about 64.62, which keeps its edges off whole pixels.
    const SceneObject* scene = Driver::Load(R"(import Quillby.Kit
        Block { width: 1000; height: 400; color: "white"
            Block { objectName: "Moved"; x: 10.3; y: 10.6; width: 100; height: 100; radius: 20; color: "red" }
            Block { objectName: "Turned"; x: 200; y: 10; width: 100; height: 100; radius: 20; color: "red"; rotation: 30 }
            Picture { objectName: "Picture"; x: 400.4; y: 10.5; width: 64.3; height: 64.3; preserveAspect: false
                scale: 1.005; transformOrigin: Item.TopLeft
                source: ")" + QUrl::fromLocalFile(folder.filePath("green.png")).toString() +
                                            R"(" }
        })");
    // Takes a point in the item's own coordinates, so the same {50, 50} finds the middle of a 100
    // by 100 block whether it is moved or turned.
    const auto colourIn = [&](const char* name, QPointF at) {
        const auto* item = scene->findChild<QQuickItem*>(name);
        return scene->window()->grabWindow().pixelColor(item->mapToScene(at).toPoint());
    };
    Driver::Step();
    EXPECT_EQ(colourIn("Moved", {50, 50}), QColor(Qt::red));
    EXPECT_EQ(colourIn("Turned", {50, 50}), QColor(Qt::red));

    auto* moved = scene->findChild<Block*>("Moved");
    moved->SetColor(Qt::blue);
    moved->setWidth(150);
    Driver::Step();
    EXPECT_EQ(colourIn("Moved", {50, 50}), QColor(Qt::blue));
    // 130 lies beyond the old width of 100, so it is blue only if the new width was drawn too.
    EXPECT_EQ(colourIn("Moved", {130, 50}), QColor(Qt::blue));
    EXPECT_EQ(colourIn("Turned", {50, 50}), QColor(Qt::red)) << "a shape that looked the same is kept apart";

    // Nothing is drawn behind an opaque picture, so it must cover every pixel that it wholly covers, wherever it is.
    auto* picture = scene->findChild<QQuickItem*>("Picture");
    for (const qreal x : {400.4, 400.7, 401.2}) {
        picture->setX(x);
        Driver::Step();
        const QImage frame = scene->window()->grabWindow();
        const QRectF onScreen = picture->mapRectToScene(picture->boundingRect());
        // Only pixels that lie wholly under the picture count. The left and top round up, the
        // right and bottom round down, and one is taken off because the corners of a QRect are
        // inclusive: a span from 10.4 to 20.7 covers pixels 11 to 19.
        const QRect covered(QPoint(qCeil(onScreen.left()), qCeil(onScreen.top())),
                            QPoint(qFloor(onScreen.right()) - 1, qFloor(onScreen.bottom()) - 1));
        // The outermost covered rows and columns are enough to read, as a picture rounded the
        // wrong way falls short at its edges.
        for (int across = covered.left(); across <= covered.right(); ++across) {
            for (const int down : {covered.top(), covered.bottom()})
                EXPECT_EQ(frame.pixelColor(across, down), QColor(Qt::green)) << x << " " << across;
        }
        for (int down = covered.top(); down <= covered.bottom(); ++down) {
            for (const int across : {covered.left(), covered.right()})
                EXPECT_EQ(frame.pixelColor(across, down), QColor(Qt::green)) << x << " " << down;
        }
    }
}

TEST(Kit, ALargePictureThatIsMostlyEmptyIsDrawnWholeFromItsPiecesStillAndTurned)
{
    Driver::Resize({1920, 1080});
    const QTemporaryDir folder;
    // The band fills 820 by 96 of 900 by 330, about a quarter, and the rest is transparent. It
    // spans 40 to 860 across and 150 to 246 down, the limits that the turned check uses.
    const QString drawing = WriteDrawing(folder, "band.svg",
                                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="330"
        viewBox="0 0 900 330"><rect x="40" y="150" width="820" height="96" fill="#000000"/></svg>)");
    const SceneObject* scene = Driver::Load(R"(import Quillby.Kit
        Block { width: 1200; height: 800; color: "white"
            Picture { objectName: "Band"; x: 100.4; y: 20.6; width: 900; height: 330; source: ")" +
                                            drawing + R"(" }
        })");
    auto* band = scene->findChild<QQuickItem*>("Band");
    // Turned, it is sampled: every pixel well inside the band is black, and every one in the window well outside white.
    const auto expectTurned = [&] {
        // Points within two units of the band's edge are skipped, because smoothing may blend
        // black and white there.
        constexpr qreal margin = 2;
        const QImage frame = scene->window()->grabWindow();
        // Wrong points are counted rather than expected one by one: the loops visit over a
        // million, and a failure should give one number instead of a flood of messages.
        int wrong = 0;
        // Half-unit steps are used because one unit can span more than one pixel in this window.
        for (qreal y = 0; y <= 330; y += 0.5) {
            for (qreal x = 0; x <= 900; x += 0.5) {
                const bool inside = x > 40 + margin && x < 860 - margin && y > 150 + margin && y < 246 - margin;
                const bool outside = x < 40 - margin || x > 860 + margin || y < 150 - margin || y > 246 + margin;
                if (!inside && !outside)
                    continue;
                const QColor wanted = inside ? Qt::black : Qt::white;
                // Mapping through the item follows its rotation. A turned corner can leave the
                // window, where there is no pixel to compare.
                if (const QPoint at = band->mapToScene({x, y}).toPoint(); frame.rect().contains(at))
                    wrong += frame.pixelColor(at) != wanted;
            }
        }
        EXPECT_EQ(wrong, 0);
    };
    // Still, the picture's pixels are copied, so the window shows exactly what the whole picture would over white.
    const auto expectCopied = [&](const char* how) {
        // Both images are brought to RGB32, since QImage counts images of different formats as
        // unequal even when they look alike.
        const QImage frame = scene->window()->grabWindow().convertToFormat(QImage::Format_RGB32);
        const QRectF onScreen = band->mapRectToScene(band->boundingRect());
        QImage wanted(frame.size(), QImage::Format_RGB32);
        wanted.fill(Qt::white);
        QPainter painter(&wanted);
        // A picture that is not turned is expected at the nearest whole pixel, so its top left
        // corner is rounded, and it is rasterised at its size in pixels rather than in units.
        painter.drawImage(onScreen.topLeft().toPoint(),
                          Rasteriser::Draw(QUrl(drawing), (QSizeF(900, 330) * Camera::PixelsPerUnit()).toSize()));
        painter.end();
        // Two extra pixels on each side catch anything drawn just outside the picture.
        const QRect area = onScreen.toAlignedRect().adjusted(-2, -2, 2, 2) & frame.rect();
        EXPECT_EQ(frame.copy(area), wanted.copy(area)) << how;
    };
    Driver::Step();
    expectCopied("still");
    // Going from 100.4 to 101.7 changes the fraction as well as the whole part, so the rounding is
    // tried afresh.
    band->setX(101.7);
    Driver::Step();
    expectCopied("moved");
    band->setRotation(7);
    Driver::Step();
    expectTurned();
}

TEST(Kit, ATurnedPictureAndAMirroredFigureKeptStillShowTheVeryPixelsOfTheirSampling)
{
    Driver::Resize({1920, 1080});
    const QTemporaryDir folder;
    const QString source = WriteDrawing(folder, "figure.svg",
                                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"
        viewBox="0 0 200 200"><g id="body" data-pivot="100 200">
        <rect x="20" y="40" width="150" height="150" rx="30" fill="#3060c0"/>
        <circle cx="70" cy="90" r="25" fill="#f0e020"/></g></svg>)");
    // Sweep comes last and so lies above the other two. It spans the whole width and 300 down,
    // which covers both of them, and being transparent it can force a repaint without altering a
    // pixel.
    const SceneObject* scene = Driver::Load(R"(import Quillby
        import Quillby.Kit
        Block { width: 1200; height: 800; color: "white"
            Picture { objectName: "Picture"; x: 100.4; y: 40.6; width: 200; height: 200; source: ")" +
                                            source + R"(" }
            Skeleton { objectName: "Figure"; x: 500.3; y: 40.7; width: 190; height: 190; mirrored: true
                source: ")" + source + R"(" }
            Block { objectName: "Sweep"; x: 0; y: 0; width: 1200; height: 300; color: "transparent" }
        })");
    auto* picture = scene->findChild<QQuickItem*>("Picture");
    auto* figure = scene->findChild<QQuickItem*>("Figure");
    auto* sweep = scene->findChild<QQuickItem*>("Sweep");
    Driver::Step();
    // A turn or a scale that has just changed is sampled afresh; repainted under a clear block that moves, the two
    // are then copied from what was kept.
    picture->setRotation(7);
    figure->setScale(1.01);
    Driver::Step();
    const QImage sampled = scene->window()->grabWindow();
    // The picture and the figure are left alone here, so only the route by which their pixels
    // reach the window may differ from the frame before.
    sweep->setY(1);
    Driver::Step();
    EXPECT_EQ(scene->window()->grabWindow(), sampled);

    // Moved by whole pixels, they are copied from the same kept sampling, which shows them as sampling would there.
    picture->setX(picture->x() + 3 / Camera::PixelsPerUnit());
    // Dividing by the pixels in a unit turns whole pixels into units: at 1.5 pixels a unit, the
    // picture's 3 pixels are 2 units. A shift by part of a pixel would need a different sampling,
    // and the frames could not match.
    figure->setY(figure->y() + 2 / Camera::PixelsPerUnit());
    Driver::Step();
    const QImage moved = scene->window()->grabWindow();
    for (const auto& [item, by] : {std::pair{picture, QPoint(3, 0)}, std::pair{figure, QPoint(0, 2)}}) {
        // The area is measured after the move, so in both frames the item sits off its middle by
        // the same 3 or 2 pixels. The padding of 10 is more than that shift and keeps the whole
        // item inside.
        const QRect area = item->mapRectToScene(item->boundingRect()).toAlignedRect().adjusted(-10, -10, 10, 10);
        EXPECT_EQ(moved.copy(area.translated(by)), sampled.copy(area)) << item->objectName().toStdString();
    }
}

} // namespace
} // namespace Quillby
