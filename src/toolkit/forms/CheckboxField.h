#pragma once

#include "engine/ui/Toggle.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// The state of a toggle. Its default is off.
class CheckboxField : public AbstractFormField {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsChecked() const { return ToggleField()->IsOn(); }
    QVariant GetValue() const override { return IsChecked(); }
    QString GetStringValue() const override { return IsChecked() ? "True" : "False"; }

protected:
    void SetDefaultValue() override { ToggleField()->SetIsOn(false); }

private:
    Toggle* ToggleField() const { return RequireSibling<Toggle>(*this); }
};

} // namespace Quillby
