#pragma once

#include "engine/async/Task.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ForgottenPasswordView;

/// Asks the backend for a password-reset mail. Its owner destroys it, and with it the confirmation, on OnBack.
class ForgottenPasswordController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// Back was pressed, or the confirmation acknowledged.
    Event<> OnBack;

    void Initialize();

private:
    Task<> HandleResetClicked();

    ForgottenPasswordView* view = nullptr;
};

} // namespace Quillby
