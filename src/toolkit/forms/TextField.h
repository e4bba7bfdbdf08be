#pragma once

#include "engine/ui/InputField.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// The text of an input field. Its default is what the template wrote there.
class TextField : public AbstractFormField {
    Q_OBJECT
    QML_ELEMENT

public:
    QString Text() const { return Input()->Text(); }
    void SetText(const QString& text) { Input()->SetText(text); }
    QVariant GetValue() const override { return Text(); }

protected:
    void Awake() override
    {
        AbstractFormField::Awake();
        defaultValue = Text();
    }
    void SetDefaultValue() override { SetText(defaultValue); }

private:
    InputField* Input() const { return RequireSibling<InputField>(*this); }

    QString defaultValue;
};

} // namespace Quillby
