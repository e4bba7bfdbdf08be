#pragma once

#include "engine/ui/Label.h"

namespace Quillby {

/// Caps the app's frame rate, and measures it.
class FrameRateController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableFrameRateCap MEMBER enableFrameRateCap)
    Q_PROPERTY(int targetFPS MEMBER targetFPS)
    Q_PROPERTY(Quillby::Label* fpsText MEMBER fpsText)
    Q_PROPERTY(bool showFPS MEMBER showFPS)
    /// The seconds that one measurement covers.
    Q_PROPERTY(float refreshRate MEMBER refreshRate)

public:
    bool EnableFrameRateCap() const { return enableFrameRateCap; }
    /// Switching the cap off leaves the rate as it is.
    void SetEnableFrameRateCap(bool enable);
    int TargetFPS() const { return targetFPS; }
    void SetTargetFPS(int framesPerSecond);
    bool ShowFPS() const { return fpsText && showFPS; }
    void SetShowFPS(bool show);
    float CurrentFPS() const { return currentFPS; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool enableFrameRateCap = false;
    int targetFPS = 30;
    Label* fpsText = nullptr;
    bool showFPS = false;
    float refreshRate = 0.5F;
    float currentFPS = 0;
    int totalFrames = 0;
    float elapsedTime = 0;
};

} // namespace Quillby
