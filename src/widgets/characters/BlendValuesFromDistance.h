#pragma once

// Writes how far a moving object has come to the animator's floats "x" and "y": 0 at the initial position and 1 at the
// reference. On an axis along which those two are level, the value is 0.

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

class BlendValuesFromDistance : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* referenceTransform MEMBER referenceTransform REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* initialTransform MEMBER initialTransform REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* movingTransform MEMBER movingTransform REQUIRED)
    Q_PROPERTY(bool shouldApplyY MEMBER shouldApplyY)

protected:
    void Start() override;
    void Update() override;

private:
    Animator* animator = nullptr;
    SceneObject* referenceTransform = nullptr;
    SceneObject* initialTransform = nullptr;
    QPointer<SceneObject> movingTransform;
    bool shouldApplyY = false;

    Vector3 initial;
    Vector3 full;
    Vector3 lastPosition;
};

} // namespace Quillby
