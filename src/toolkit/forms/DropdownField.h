#pragma once

#include "engine/ui/Dropdown.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// The chosen DropdownOption of a dropdown. Its default is the template's choice.
class DropdownField : public AbstractFormField {
    Q_OBJECT
    QML_ELEMENT

public:
    QVariant GetValue() const override { return QVariant::fromValue(Chosen()); }
    QString GetStringValue() const override { return Chosen().text; }

protected:
    void Awake() override
    {
        AbstractFormField::Awake();
        defaultValue = List()->Value();
    }
    void SetDefaultValue() override { List()->SetValue(defaultValue); }

private:
    Dropdown* List() const { return RequireSibling<Dropdown>(*this); }
    DropdownOption Chosen() const { return List()->Options().value(List()->Value()); }

    int defaultValue = 0;
};

} // namespace Quillby
