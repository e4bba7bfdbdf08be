#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class DeviceInfoView;

/// Shows the facts that support asks for, and copies them to the clipboard. Its owner destroys it after `OnBack`.
class DeviceInfoController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;

    void Initialize();
    /// What support knows the account by; empty without a stored user.
    static QString UserCode();

private:
    void HandleCopyClicked();

    DeviceInfoView* deviceInfoView = nullptr;
};

} // namespace Quillby
