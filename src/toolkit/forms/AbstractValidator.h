#pragma once

#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// A rule for the field on the same object, with the message to show when the rule is broken.
class AbstractValidator : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString errorMessage READ Error WRITE SetErrorMessage)

public:
    /// Throws when there is none.
    AbstractFormField* FormField() const { return RequireSibling<AbstractFormField>(*this); }
    QString Error() const { return errorMessage; }
    void SetErrorMessage(const QString& text) { errorMessage = text; }
    virtual bool Validate() const = 0;

protected:
    /// Reports a missing or mismatched field when the view is made, rather than at the first submit.
    void Awake() override { FormField(); }

private:
    QString errorMessage;
};

} // namespace Quillby
