#pragma once

#include "parents/dashboard/GatedTabController.h"

namespace Quillby {

/// The Help tab: common questions, the device's details and the ways to reach support. A school has its own questions,
/// and one address to write to.
class ParentsDashboardHelpController : public GatedTabController {
    Q_OBJECT

public:
    void Initialize();

private:
    void HandleDeviceInfo();
};

} // namespace Quillby
