#pragma once

#include "engine/async/Event.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// Shows the home-or-school choice and reports which was chosen.
class EnvironmentSelectController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnHomeEnvironmentSelect;
    Event<> OnSchoolEnvironmentSelect;

    void Initialize();
};

} // namespace Quillby
