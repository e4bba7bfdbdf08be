#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Behaviour.h"

namespace Quillby {

/// The point from which positioned sounds are heard. The one enabled last counts.
class AudioListener : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// The centre of the world when there is no listener.
    static Vector3 CurrentPosition();

protected:
    void OnEnable() override;
};

} // namespace Quillby
