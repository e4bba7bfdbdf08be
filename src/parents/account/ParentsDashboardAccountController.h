#pragma once

#include "parents/dashboard/GatedTabController.h"

namespace Quillby {

class ParentsDashboardAccountView;

/// The Account tab. A guest is offered an account; its owner can sign out, change the password or delete it.
class ParentsDashboardAccountController : public GatedTabController {
    Q_OBJECT

public:
    Task<> Initialize();

private:
    void SetAccountPanelsActive();
    void PasswordValueChanged();
    Task<> SavePassword();
    void HandlePasswordChangeResponse(bool wasSuccessful);
    void Logout();
    void HandleResetPassword();
    static void CreateAnAccount();
    void DeleteAnAccount();

    ParentsDashboardAccountView* view = nullptr;
};

} // namespace Quillby
