#pragma once

#include "engine/ui/Label.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// Shows in a label why a field failed, until the field passes or is reset.
class ValidationMessage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// When not set, the field on the same object; without one it shows nothing.
    Q_PROPERTY(Quillby::AbstractFormField* field MEMBER field)
    Q_PROPERTY(Quillby::Label* label MEMBER label REQUIRED)

protected:
    void Awake() override;

private:
    AbstractFormField* field = nullptr;
    Label* label = nullptr;
};

} // namespace Quillby
