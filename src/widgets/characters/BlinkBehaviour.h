/*
 * Start sets a timer whose callback calls WaitToBlink again, so each wait draws a new random delay
 * between minDelay and maxDelay, and the chain goes on until OnDestroy stops the timer.
 */
#pragma once

// Fires the animator's "Blink" trigger at random intervals.

#include "engine/animation/Animator.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

class BlinkBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(float minDelay MEMBER minDelay)
    Q_PROPERTY(float maxDelay MEMBER maxDelay)

public:
    static constexpr auto BLINK = "Blink";

protected:
    void Start() override { WaitToBlink(); }
    void OnDestroy() override { blinkTimer.Stop(); }

private:
    void WaitToBlink();

    Animator* animator = nullptr;
    float minDelay = 0.7F;
    float maxDelay = 4;
    Timer blinkTimer;
};

} // namespace Quillby
