#pragma once

#include "engine/ui/Graphic.h"

namespace Quillby {

/// Hides a button's drop shadow while the pointer is over it or down on it. Disabled, it leaves the shadow alone.
class ShadowButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Graphic* shadow MEMBER shadow)

public:
    void EnableShadow(bool enable);

protected:
    void Awake() override;

private:
    Graphic* shadow = nullptr;
};

} // namespace Quillby
