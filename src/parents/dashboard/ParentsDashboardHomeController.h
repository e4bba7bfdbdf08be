#pragma once

#include "parents/dashboard/GatedTabController.h"

namespace Quillby {

/// The Home tab: how the app teaches, its store page, and the way to the Help tab.
class ParentsDashboardHomeController : public GatedTabController {
    Q_OBJECT

public:
    Event<> OnContactUs;

    void Initialize();
};

} // namespace Quillby
