/*
 * Passes the wanted frame rate to the engine while the cap is on, and averages the real rate over
 * windows of at least refreshRate seconds.
 */
#include "core/tools/FrameRateController.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"

namespace Quillby {

void FrameRateController::SetEnableFrameRateCap(bool enable)
{
    enableFrameRateCap = enable;
    SetTargetFPS(targetFPS);
}

void FrameRateController::SetTargetFPS(int framesPerSecond)
{
    targetFPS = framesPerSecond;
    if (enableFrameRateCap)
        Engine::Instance().SetTargetFrameRate(targetFPS);
}

void FrameRateController::SetShowFPS(bool show)
{
    showFPS = show;
    if (fpsText)
        fpsText->SetActive(show);
}

void FrameRateController::Start()
{
    // Sends the template's values through the setters, as assigning the properties alone reaches
    // neither engine nor label.
    SetTargetFPS(targetFPS);
    SetShowFPS(showFPS);
}

void FrameRateController::LateUpdate()
{
    elapsedTime += Time::UnscaledDeltaTime();
    ++totalFrames;
    if (elapsedTime < refreshRate)
        return;
    // 30 frames in 0.5 seconds give 60; both counters restart for the next window.
    currentFPS = static_cast<float>(std::exchange(totalFrames, 0)) / std::exchange(elapsedTime, 0);
    if (ShowFPS())
        fpsText->SetText(QString::number(std::round(currentFPS * 10) / 10));
}

} // namespace Quillby
