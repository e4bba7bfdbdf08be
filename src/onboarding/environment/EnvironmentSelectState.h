#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The first screen of a device without a usable session, and the one after a logout: is this a home or a school?
class EnvironmentSelectState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = EnvironmentSelectStateArgs;

    void Initialize(Args args);

private:
    QPointer<Behaviour> subState;
};

} // namespace Quillby
