#pragma once

#include "engine/scene/SceneObject.h"

// Behaviours that keep the map's scenery in step with its row of pages.

namespace Quillby {

/// Moves its object with the pages at the ratio of their widths: a layer half as wide moves at half the speed.
class WorldParallaxBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    void Initialize(SceneObject* contents);
    void UpdateParallaxLayer();

private:
    QPointer<SceneObject> contentsContainer;
};

/// Moves its object exactly with the pages.
class WorldFollowContentsBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* contentsContainer MEMBER contentsContainer REQUIRED)

public:
    using Behaviour::Behaviour;

protected:
    void LateUpdate() override;

private:
    SceneObject* contentsContainer = nullptr;
};

/// Keeps its object as wide as another.
class WorldResizeBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* transformToResizeTo MEMBER transformToResizeTo REQUIRED)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;

private:
    void Resize() { Object()->setWidth(transformToResizeTo->width()); }

    SceneObject* transformToResizeTo = nullptr;
};

} // namespace Quillby
