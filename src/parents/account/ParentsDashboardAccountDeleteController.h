#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ParentsDashboardAccountDeleteView;

/// Asks for the password and deletes the account. Its owner destroys it after `OnBack`.
class ParentsDashboardAccountDeleteController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    /// The backend has deleted the account, and it has left the device.
    Event<> OnDelete;
    /// The grown-up has read the farewell. Follows an `OnBack`.
    Event<> OnComplete;

    void Initialize();

private:
    void PasswordValueChanged();
    Task<> HandleDeleteClicked();
    void HandleCompleteClicked();

    ParentsDashboardAccountDeleteView* view = nullptr;
};

} // namespace Quillby
