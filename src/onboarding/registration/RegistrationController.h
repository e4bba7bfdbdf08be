#pragma once

#include "engine/async/Task.h"
#include "toolkit/forms/AbstractFormField.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class Button;
class RegistrationView;

/// Runs the form that registers a new account, or turns the stored guest into one. A refusal shows its own dialog and
/// leaves what was typed.
class RegistrationController : public HierarchyBehaviour {
    Q_OBJECT

public:
    static constexpr int MINIMUM_CHARACTERS_IN_PASSWORD = 6;

    /// What was typed into the form.
    struct Draft {
        QString email;
        QString password;
        QString copyPassword;
    };

    struct Args {
        bool includeBackButton = false;
        bool includeSkipButton = false;
        /// Typed into an earlier form that this one stands in for.
        Draft draft;
    };

    /// The account exists and is signed in.
    Event<> OnRegistered;
    Event<> OnSkip;
    Event<> OnBack;
    /// The grown-up has an account already.
    Event<> OnSignIn;

    void Initialize(Args args);
    Draft Typed() const;

private:
    void LinkBehindGate(Button* button, const QString& url);
    void FieldValueChanged();
    Task<> SubmitForm(FormFields fields);
    void SetButtonsEnabled(bool enabled);

    RegistrationView* view = nullptr;
    QPointer<Behaviour> subState;
};

} // namespace Quillby
