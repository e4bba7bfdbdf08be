/*
 * Sets the input field's placeholder once, after the base class has woken; a field without a
 * placeholder is left alone.
 */
#include "core/localisation/LocalisedTextField.h"

#include "engine/ui/Label.h"
#include "toolkit/localisation/LocalisedValue.h"

namespace Quillby {

void LocalisedTextField::Awake()
{
    TextField::Awake();
    if (Label* placeholder = RequireSibling<InputField>(*this)->Placeholder())
        placeholder->SetText(LocalisedValue{key}.StringValue());
}

} // namespace Quillby
