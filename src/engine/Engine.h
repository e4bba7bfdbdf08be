#pragma once

// The window, the stage in it, the template engine and the timer that drives the frame loop. One for each process.

#include "engine/async/FramePace.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace Quillby {

class SceneObject;

class Engine : public QObject {
public:
    /// Chooses the renderer. Call it before the QGuiApplication is made.
    static void PrepareProcess();
    static Engine& Instance();

    explicit Engine(QSize windowSize = {1280, 800});
    /// Tells the behaviours that the app quits, then destroys the scene.
    ~Engine() override;

    /// Shows the window and steps frames in real time until it closes. Tests call FrameLoop::Step instead, or
    /// StepFrame to follow the pace of real time.
    int Run();
    /// Steps a frame that lasted so many seconds, and chooses when the next one is due (FrameInterval).
    void StepFrame(float seconds);
    /// Milliseconds from one frame to the next.
    int FrameInterval() const { return frameTimer.interval(); }

    QQuickWindow& Window() const { return *window; }
    QQmlEngine& Qml() const { return *qml; }
    SceneObject* Stage() const { return stage; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    bool IsFocused() const { return isFocused; }
    /// Brings layouts up to date, as happens at the end of every frame.
    void UpdateLayouts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitStage();
    void Pace(bool wasSlow);

    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> window;
    SceneObject* stage;
    QTimer frameTimer;
    QElapsedTimer sinceLastFrame;
    FramePace pace;
    int targetFrameRate = 0;
    bool isFocused = true;
    bool isPaused = false;
};

} // namespace Quillby
