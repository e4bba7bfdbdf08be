/*
 * Subscribes to the field's events at wake-up, so a field assigned later is not listened to. Each
 * failure overwrites the last message; success and reset share one handler that empties it.
 */
#include "toolkit/forms/ValidationMessage.h"

#include "toolkit/forms/AbstractValidator.h"

namespace Quillby {

void ValidationMessage::Awake()
{
    if (!field)
        field = Object()->GetComponent<AbstractFormField>();
    if (!field)
        return;
    const auto remove = [this] { label->SetText({}); };
    field->OnValidationFailed.Subscribe(this, [this](const AbstractValidator* rule) { label->SetText(rule->Error()); });
    field->OnValidationSuccess.Subscribe(this, remove);
    field->OnFieldReset.Subscribe(this, remove);
}

} // namespace Quillby
