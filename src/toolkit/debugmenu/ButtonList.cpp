/*
 * Clones a template for each button and ties its click to a callback.
 */
#include "toolkit/debugmenu/ButtonList.h"

#include "engine/ui/Label.h"

namespace Quillby {

Button* ButtonList::AddButton(const QString& text, const Callback<>& onClick)
{
    auto* button = CreateChild<Button>(actionButtonTemplate);
    button->GetComponentInChildren<Label>(true)->SetText(text);
    button->OnClick.Subscribe(this, onClick);
    return button;
}

void ButtonList::Clear()
{
    // Takes every child of the list's object, whether AddButton made it or not.
    for (SceneObject* row : Object()->Children()) {
        row->SetActive(false);
        Destroy(row);
    }
}

} // namespace Quillby
