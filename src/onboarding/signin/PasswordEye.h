#pragma once

#include "engine/ui/InputField.h"
#include "widgets/ButtonSingleToggleController.h"

namespace Quillby {

/// Makes `field` show its text while `eye` is on, and mask it otherwise.
inline void BindPasswordEye(ButtonSingleToggleController* eye, InputField* field)
{
    eye->OnClick.Subscribe(field, [field](bool isActive) {
        field->SetContentType(isActive ? InputField::Standard : InputField::Password);
    });
}

} // namespace Quillby
