/*
 * Plays the user for an app that runs in the test's own process. Input goes to the window as Qt
 * events, at places given in world coordinates, and is followed by frames that let the app react.
 * Everything that lets time pass goes through Step, which waits for pending transfers before each
 * frame, so that results don't hang on the speed of the network. Attach has to show the window
 * before input can reach it.
 */
#include "support/Driver.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Label.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace Quillby::Driver {
namespace {

// The number of ImpatientClocks alive. A count, not a flag, so that they may overlap: waiting
// resumes when the last is gone.
int impatience = 0;
// Runs each frame in place of FrameLoop::Step while set. An empty function brings the usual step
// back.
std::function<void()> frameRunner;

QQuickWindow* Window()
{
    return &Engine::Instance().Window();
}

// Swallows the requests to repaint, so that the window doesn't draw by itself between the frames a
// test steps through.
class PaintBlocker : public QObject {
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

void WaitForTransfers()
{
    // Real time, not the app's. When it runs out, the frame goes ahead with the work still
    // pending. With an impatient clock the events are still handled once, so replies that have
    // arrived get through.
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    QCoreApplication::processEvents();
    while (impatience == 0 && PendingWork::Any() && !deadline.hasExpired()) {
        QThread::usleep(100);
        QCoreApplication::processEvents();
    }
    // Outside a running event loop, processEvents leaves objects given to deleteLater alive, so
    // they are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint ToWindow(Vector2 point)
{
    return Camera::WorldToWindow(point).toPoint();
}

} // namespace

void Detach()
{
    WaitForTransfers();
}

void Attach()
{
    const bool isOnDisplay = QGuiApplication::platformName() != "offscreen";
    // Installed before the window shows, so that the first repaint is caught too. The window owns
    // the filter.
    if (!isOnDisplay)
        Window()->installEventFilter(new PaintBlocker(Window()));
    Window()->show();
    Window()->requestActivate();
    // On a real display the window opens in its own time, and keys need an active window. Without
    // one no test could work, so the whole process ends.
    if (isOnDisplay && !QTest::qWaitForWindowActive(Window(), 30'000))
        qFatal("The window did not open");
    QCoreApplication::processEvents();
}

void Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        WaitForTransfers();
        if (frameRunner)
            frameRunner();
        else
            FrameLoop::Step(FRAME);
    }
}

void SetFrameRunner(std::function<void()> runner)
{
    frameRunner = std::move(runner);
}

void Advance(float seconds)
{
    // Rounds to whole frames: 1.6 frames' worth runs two, and less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

bool StepUntil(const std::function<bool()>& condition, float seconds)
{
    const double end = Time::UnscaledNow() + seconds;
    // The condition is checked before the first frame and again after the last, so one that comes
    // true just as time runs out still counts. The limit is on the app's unscaled clock and needs
    // frames that move it on.
    while (!condition()) {
        if (Time::UnscaledNow() >= end)
            return false;
        Step();
    }
    return true;
}

ImpatientClock::ImpatientClock()
{
    ++impatience;
}
ImpatientClock::~ImpatientClock()
{
    --impatience;
}

SceneObject* Load(const QString& qml, QQuickItem* parent)
{
    Template source(&Engine::Instance().Qml());
    source.setData(("import QtQuick\nimport Quillby\n" + qml).toUtf8(), QUrl("file:///Test.qml"));
    return Scene::Instantiate(&source, parent);
}

bool IsOnScreen(const QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    QRectF shown = item->mapRectToScene(item->boundingRect()) & QRectF({}, Window()->size());
    qreal opacity = 1;
    // Climbs to the root, since a parent can fade or clip its children. An opacity of 0.2 inside
    // another of 0.2 makes 0.04, which counts as hidden. Items that lie on top are not considered.
    for (; item; item = item->parentItem()) {
        opacity *= item->opacity();
        if (item->clip())
            shown &= item->mapRectToScene(item->boundingRect());
    }
    return opacity > 0.05 && !shown.isEmpty();
}

Letters DrawnLetters(const Label& label)
{
    const auto children = label.childItems();
    const auto drawing = std::ranges::find_if(children, [](const QQuickItem* item) {
        return std::string_view(item->metaObject()->className()) == "QQuickText";
    });
    // Without a text item there is nothing to measure, and a height of 0 could not be divided by
    // below.
    if (drawing == children.end() || label.height() <= 0)
        return {};
    const qreal lines = std::max(1, (*drawing)->property("lineCount").toInt());
    // Compares the height drawn with the height that the font would need. At 40 pixels with a line
    // height of 48, two lines drawn 48 high give 40 * 48 / 96 = 20: the text was shrunk to half.
    // Taking at least one line avoids a division by zero.
    const qreal fitted = label.Font().pixelSize() * (*drawing)->property("contentHeight").toReal() /
                         (lines * QFontMetricsF(label.Font()).height());
    // Measured along the label's own upright, so that a tilted word's bounds do not make it look larger.
    const qreal upright =
        (Camera::WindowToWorld(label.mapToScene({0, label.height()})) - Camera::WindowToWorld(label.mapToScene({0, 0})))
            .length();
    // The upright over the height is the scale from the label's own units to the world's, so a
    // label shown at half size has letters half as large.
    return {.size = fitted * upright / label.height(), .isCut = (*drawing)->property("truncated").toBool()};
}

SceneObject* Find(const QString& name)
{
    // Unlike FindText, this also finds objects that are off screen or hidden. Of several with the
    // name, it takes the last.
    QList<SceneObject*> found = FindAll<SceneObject>();
    found.removeIf([&](const SceneObject* object) { return object->Name() != name; });
    return found.isEmpty() ? nullptr : found.last();
}

QStringList VisibleTexts()
{
    QStringList texts;
    for (const Label* label : FindAll<Label>()) {
        if (IsOnScreen(label) && !label->Text().isEmpty())
            texts << label->PlainText();
    }
    return texts;
}

SceneObject* FindText(const QString& text)
{
    QList<Label*> found = FindAll<Label>();
    found.removeIf([&](const Label* label) { return label->PlainText() != text || !IsOnScreen(label); });
    return found.isEmpty() ? nullptr : found.last();
}

Vector2 CentreOf(const QQuickItem* target)
{
    return Camera::WindowToWorld(target->mapToScene(target->boundingRect().center()));
}

void Press(Vector2 point)
{
    QTest::mousePress(Window(), Qt::LeftButton, {}, ToWindow(point));
    // Runs a frame before anything else happens, so the app sees the finger down before it moves
    // or lifts. A tap thus takes two frames.
    Step();
}

void Move(Vector2 point)
{
    QTest::mouseMove(Window(), ToWindow(point), 16);
    Step();
}

void Release(Vector2 point)
{
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, ToWindow(point));
    Step();
}

void Tap(Vector2 point)
{
    Press(point);
    Release(point);
}

void Tap(const QQuickItem* target)
{
    // The assertion leaves only this function. The caller carries on, with the failure recorded.
    ASSERT_NE(target, nullptr) << "Nothing to tap. On screen: " << VisibleTexts().join(" | ").toStdString();
    Tap(CentreOf(target));
}

void TapWithinOneFrame(const QList<Vector2>& points)
{
    // No frame runs between the clicks, so the app gets them all before it can update.
    for (const Vector2 point : points)
        QTest::mouseClick(Window(), Qt::LeftButton, {}, ToWindow(point));
    Step();
}

void Drag(Vector2 from, Vector2 to, int frames)
{
    Press(from);
    // Equal steps that end exactly on the target: four frames stop at a quarter, a half, three
    // quarters and the end. Press and release add a frame each.
    for (int i = 1; i <= frames; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void Touch(const QList<Vector2>& fingers)
{
    static QPointingDevice* screen = QTest::createTouchDevice();
    // What the last call left on the screen. It lives as long as the process, so fingers stay down
    // until a call leaves them out.
    static QList<Vector2> down;
    // Without automatic commit, all the fingers travel in one event.
    auto sequence = QTest::touchEvent(Window(), screen, false);
    for (int i = 0; i < std::max(fingers.size(), down.size()); ++i) {
        // A finger is known by its index. Going from three fingers to one moves finger 0 and
        // releases 1 and 2 where they were.
        if (i >= fingers.size())
            sequence.release(i, ToWindow(down[i]));
        else if (i >= down.size())
            sequence.press(i, ToWindow(fingers[i]));
        else
            sequence.move(i, ToWindow(fingers[i]));
    }
    sequence.commit();
    down = fingers;
    Step();
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window(), key, modifiers);
    Step();
}

void Type(const QString& text)
{
    for (const QChar character : text) {
        // Qt's codes for Latin letters are those of the capitals, so 'a' is sent as Key_A with the
        // text "a".
        QTest::sendKeyEvent(QTest::Click, Window(), static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
        Step();
    }
}

void Resize(QSize size)
{
    Window()->resize(size);
    Step(2);
}

void Screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLBY_SCREENSHOTS");
    // Does nothing unless the variable names a folder. A picture that cannot be saved fails the
    // test but lets it go on.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        EXPECT_TRUE(Camera::Capture().save(folder + '/' + name + ".png"));
}

} // namespace Quillby::Driver
