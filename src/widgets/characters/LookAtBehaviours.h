#pragma once

// Make a character's eyes follow something, by writing its direction, at most 1 long, to the animator's floats "x" and
// "y".

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Quillby {

class LookAtBehaviour : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(float scale MEMBER scale)
    /// Where the character looks from.
    Q_PROPERTY(Quillby::SceneObject* referenceTransform MEMBER referenceTransform REQUIRED)

protected:
    /// Looks at `target`, in the units that `EyePosition` is given in.
    void Look(Vector2 target, bool writesY, Vector2 units);

private:
    Vector2 EyePosition() const { return referenceTransform->Position().toVector2D(); }

    std::optional<Vector2> lastTarget;
    Animator* animator = nullptr;
    float scale = 2;
    SceneObject* referenceTransform = nullptr;
};

/// Distances are in fractions of the screen.
class LookAtInputBehaviour : public LookAtBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ignoreY MEMBER ignoreY)

protected:
    void Update() override;

private:
    bool ignoreY = false;
};

/// Distances are in world units, so a `scale` of 0.003 is a full look at about 330 of them.
class LookAtObjectBehaviour : public LookAtBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* targetTransform MEMBER targetTransform)

protected:
    void Update() override;

private:
    QPointer<SceneObject> targetTransform;
};

} // namespace Quillby
