#pragma once

// Keeps its object under another, such as a character under the card that a child drags.

#include "engine/scene/SceneObject.h"

namespace Quillby {

class FollowTransform : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* target MEMBER target)
    /// The share of the remaining distance that it would cover in a second at its present pace.
    Q_PROPERTY(float speed MEMBER speed)
    Q_PROPERTY(bool isInstant MEMBER isInstant)
    /// Follows the target's mirror image about the middle of the screen.
    Q_PROPERTY(bool inverted MEMBER inverted)
    Q_PROPERTY(bool once MEMBER once)
    Q_PROPERTY(bool keepYPosition MEMBER keepYPosition)

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Follow();

    QPointer<SceneObject> target;
    float speed = 0;
    bool isInstant = false;
    bool inverted = false;
    bool once = false;
    bool keepYPosition = true;
};

} // namespace Quillby
