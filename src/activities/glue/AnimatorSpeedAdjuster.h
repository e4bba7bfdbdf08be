#pragma once

// Paces a walk or a roll by how fast its object really moves, through the animator's float "Speed": `speedScale` for
// each world unit a second, negative to the left.

#include "engine/animation/Animator.h"
#include "engine/base/Types.h"

namespace Quillby {

class AnimatorSpeedAdjuster : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    /// Winds down over `totalTimeToStop` seconds rather than stopping with the object.
    Q_PROPERTY(bool lerpedSlowDown MEMBER lerpedSlowDown)
    Q_PROPERTY(float totalTimeToStop MEMBER totalTimeToStop)
    Q_PROPERTY(float speedScale MEMBER speedScale)

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Animator* animator = nullptr;
    bool lerpedSlowDown = false;
    float totalTimeToStop = 1;
    float speedScale = 1;

    Vector3 previousLocation;
    float lastHighSpeed = 0;
    double lastTime = 0;
};

} // namespace Quillby
