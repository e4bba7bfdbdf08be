#pragma once

#include "toolkit/forms/AbstractFormField.h"
#include "toolkit/forms/RadioButton.h"

namespace Quillby {

/// The id of the one selected radio button, if any.
class RadioField : public AbstractFormField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::RadioButton> radioButtons READ RadioButtonList)
    Q_PROPERTY(bool hasDefaultValue MEMBER hasDefaultValue)
    /// An index into the buttons.
    Q_PROPERTY(int defaultValue MEMBER defaultValue)

public:
    QVariant GetValue() const override;

protected:
    void Awake() override;
    void SetDefaultValue() override;

private:
    QQmlListProperty<RadioButton> RadioButtonList() { return {this, &radioButtons}; }
    void Select(RadioButton* chosen);

    QList<RadioButton*> radioButtons;
    bool hasDefaultValue = false;
    int defaultValue = 0;
    RadioButton* selectedRadioButton = nullptr;
};

} // namespace Quillby
