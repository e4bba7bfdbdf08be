#pragma once

// Drives the engine as a user and the passing of time would: a manual clock, and real pointer and key events.

#include "engine/scene/Scene.h"
#include "support/Printers.h"

namespace Quillby {
class Label;
}

namespace Quillby::Driver {

inline constexpr float FRAME = 1.0F / 60;

/// Opens the headless window. It is drawn only for screenshots.
void Attach();
/// Lets the requests that are still on their way end, so that nothing is left in the network's own thread when the
/// process ends.
void Detach();

// Time

/// Before each frame, waits in real time for transfers under way, so that a reply takes no time on the clock.
void Step(int frames = 1);
void Advance(float seconds);
/// Has `runner` step the frame loop instead, for a benchmark that draws and times each frame.
void SetFrameRunner(std::function<void()> runner);
/// Steps until `condition` holds; false when it has not within that much of the clock.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
/// While one lives, frames do not wait for transfers: for tests of what happens in the middle of one.
struct [[nodiscard]] ImpatientClock {
    ImpatientClock();
    Q_DISABLE_COPY_MOVE(ImpatientClock)
    ~ImpatientClock();
};

/// Steps until the task is done, and gives its result. Throws when it never ends.
template <class T>
T Await(const Task<T>& task, float seconds = 60)
{
    if (!StepUntil([&] { return task.IsDone(); }, seconds))
        throw std::runtime_error("The task did not finish");
    return task.Result();
}

// The scene

/// Instantiates QML text, which may use QtQuick and Quillby without importing them.
SceneObject* Load(const QString& qml, QQuickItem* parent = nullptr);
/// Active, not faded out, and at least partly inside the window.
bool IsOnScreen(const QQuickItem* item);
/// The last active scene object of that name, or null.
SceneObject* Find(const QString& name);
/// Every T on an active object.
template <class T>
QList<T*> FindAll()
{
    QList<T*> found = Scene::Stage()->GetComponentsInChildren<T>();
    found.removeIf([](const T* component) { return ObjectOf(component)->IsBeingDestroyed(); });
    return found;
}
/// The last of those, or null.
template <class T>
T* Find()
{
    const QList<T*> found = FindAll<T>();
    return found.isEmpty() ? nullptr : found.last();
}
/// What the labels on screen say.
QStringList VisibleTexts();
/// How a label's letters are drawn.
struct Letters {
    /// Their pixel size once shrunk to fit, in units of the world.
    qreal size = 0;
    /// Whether they were cut short all the same.
    bool isCut = false;
};
Letters DrawnLetters(const Label& label);
/// The last label on screen that says exactly this, or null.
SceneObject* FindText(const QString& text);

// Input. Points are in the world; a target is touched at its centre. Each call ends with a frame.

Vector2 CentreOf(const QQuickItem* target);
void Press(Vector2 point);
void Move(Vector2 point);
void Release(Vector2 point);
void Tap(Vector2 point);
/// Fails the test when `target` is null.
void Tap(const QQuickItem* target);
/// As when a slow frame lets taps pile up.
void TapWithinOneFrame(const QList<Vector2>& points);
void Drag(Vector2 from, Vector2 to, int frames = 12);
/// Puts these fingers on the screen, moving or lifting those of the call before.
void Touch(const QList<Vector2>& fingers);
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);

// The window

void Resize(QSize size);
/// Saves NAME.png in the folder that QUILLBY_SCREENSHOTS names, when it is set.
void Screenshot(const QString& name);

} // namespace Quillby::Driver
