#pragma once

#include "engine/async/Task.h"
#include "toolkit/forms/AbstractFormField.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class SignInFormView;

/// Runs a sign-in form, at home or at school. A failed sign-in shows its own dialog and leaves what was typed.
class SignInFormController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;

protected:
    void BindForm(const SignInFormView* view);
    /// Every field has passed its validators.
    virtual Task<> SubmitForm(FormFields fields) = 0;
};

} // namespace Quillby
