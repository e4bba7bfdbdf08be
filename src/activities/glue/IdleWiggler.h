/*
 * Declares the wiggler's settings and the state it keeps between frames.
 */
#pragma once

// Wiggles its object whenever the child has not touched the screen for a while.

#include "engine/base/Types.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

class IdleWiggler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float idleTime MEMBER idleTime)
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(float angle MEMBER angle)
    Q_PROPERTY(int cycles MEMBER cycles)

public:
    // Ends a running wiggle but leaves the timer alone, so the next one still comes when due.
    Q_INVOKABLE void TryAbortAnimation();

protected:
    void Awake() override;
    // A full wait begins at each enabling, whatever was left before.
    void OnEnable() override { timer = idleTime; }
    void Update() override;
    void OnDisable() override;

private:
    float idleTime = 5;
    float duration = 0.9F;
    float angle = 7;
    int cycles = 3;

    float timer = 0;
    ScopedAnimation wiggleAnimation;
    Vector3 startRotation;
    // Pointers down at the last input activity, kept to tell a new touch from a release.
    int pointersDown = 0;
};

} // namespace Quillby
