#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The school sign-in: by the form, or by a sign-on page in the browser, which returns as a deep link. The device
/// counts as a school's from here on, unless the user goes back.
class SchoolOnboardingState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = SchoolOnboardingStateArgs;

    void Initialize(Args args);

private:
    QPointer<Behaviour> subState;
};

} // namespace Quillby
