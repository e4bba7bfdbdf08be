#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

/// Writes how far the active fruit has been carried to an animator's floats "x" and "y". A value reaches 1 when the
/// fruit has moved as far as it is from the reference point to the middle of the world.
class RhinoLoungerActiveFruitBlendValuesFromDistance : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* referenceTransform MEMBER referenceTransform REQUIRED)
    Q_PROPERTY(bool shouldApplyY MEMBER shouldApplyY)

public:
    Q_INVOKABLE void SetActiveFruit(Quillby::SceneObject* fruit);
    Q_INVOKABLE void UnsetActiveFruit();

private:
    void Start() override { SetEnabled(!movingTransform.isNull()); }
    void Update() override;

    Animator* animator = nullptr;
    SceneObject* referenceTransform = nullptr;
    QPointer<SceneObject> movingTransform;
    bool shouldApplyY = false;
    Vector2 full;
    Vector2 initial;
    Vector2 lastPosition;
};

} // namespace Quillby
