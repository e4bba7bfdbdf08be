/*
 * Holds a star's two pictures, which ActivityView::ShowProgress switches so that exactly one is
 * active; LitStarCount reads the state of the lit one.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// One star of the in-game bar.
class ProgressStarView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* nonLitStar MEMBER nonLitStar REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* litStar MEMBER litStar REQUIRED)

public:
    SceneObject* NonLitStar() const { return nonLitStar; }
    SceneObject* LitStar() const { return litStar; }

private:
    SceneObject* nonLitStar = nullptr;
    SceneObject* litStar = nullptr;
};

} // namespace Quillby
