#pragma once

// Gives a canvas that lies somewhere in a game's scene the camera's view: it comes to cover exactly what is seen.

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

class AttachCameraToCanvas : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* canvas MEMBER canvas REQUIRED)

protected:
    void Start() override
    {
        canvas->setSize({Camera::Size().x(), Camera::Size().y()});
        canvas->SetPosition(((canvas->Pivot() - Vector2{0.5F, 0.5F}) * Camera::Size()).toVector3D());
    }

private:
    SceneObject* canvas = nullptr;
};

} // namespace Quillby
