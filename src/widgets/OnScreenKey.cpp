/*
 * Forwards its button's clicks to the keyboard above, as a special key's number or as a label.
 * Without either, nothing happens.
 */
#include "widgets/OnScreenKey.h"

#include "engine/ui/Button.h"
#include "widgets/OnScreenKeyboard.h"

namespace Quillby {

void OnScreenKey::Awake()
{
    if (auto* button = Object()->GetComponent<Button>())
        button->OnClick.Subscribe(this, &OnScreenKey::Press);
}

void OnScreenKey::Press() const
{
    if (auto* keyboard = Object()->GetComponentInParent<OnScreenKeyboard>())
        IsSpecial() ? keyboard->WriteSpecialKey(special) : keyboard->WriteKey(text);
}

} // namespace Quillby
