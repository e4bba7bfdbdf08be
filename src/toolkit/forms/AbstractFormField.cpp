#include "toolkit/forms/AbstractFormField.h"

#include "toolkit/forms/AbstractValidator.h"

namespace Quillby {

void AbstractFormField::Awake()
{
    for (AbstractValidator* validator : Object()->GetComponents<AbstractValidator>())
        validators << validator;
}

bool AbstractFormField::Validate()
{
    for (AbstractValidator* validator : std::as_const(validators)) {
        if (validator && !validator->Validate()) {
            OnValidationFailed.Raise(validator);
            return false;
        }
    }
    OnValidationSuccess.Raise();
    return true;
}

void AbstractFormField::Clear()
{
    SetDefaultValue();
    OnFieldCleared.Raise();
}

void AbstractFormField::Reset()
{
    SetDefaultValue();
    OnFieldReset.Raise();
}

} // namespace Quillby
