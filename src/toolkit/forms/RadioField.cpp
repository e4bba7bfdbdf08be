/*
 * Keeps at most one button of a group selected and offers its id as the field's value. A picked
 * button and the default both go through Select, which updates the buttons and then the remembered
 * choice.
 */
#include "toolkit/forms/RadioField.h"

namespace Quillby {

void RadioField::Awake()
{
    AbstractFormField::Awake();
    if (radioButtons.isEmpty())
        throw InvalidOperationException("Radio field needs to have atleast one radio button.");
    for (RadioButton* button : std::as_const(radioButtons))
        button->OnSelected.Subscribe(this, [this, button] { Select(button); });
    SetDefaultValue();
}

QVariant RadioField::GetValue() const
{
    return selectedRadioButton ? selectedRadioButton->Id() : QVariant{};
}

void RadioField::SetDefaultValue()
{
    if (hasDefaultValue && !radioButtons.value(defaultValue))
        throw OutOfRangeException("The default of a radio field must be one of its buttons.", "defaultValue");
    // Without a default this selects null, which switches the buttons off and makes GetValue give
    // an invalid QVariant.
    Select(hasDefaultValue ? radioButtons[defaultValue] : nullptr);
}

void RadioField::Select(RadioButton* chosen)
{
    for (RadioButton* button : std::as_const(radioButtons))
        button->SetSelected(button == chosen);
    selectedRadioButton = chosen;
}

} // namespace Quillby
