/*
 * Turns key presses into edits of an input field at its caret, and takes the focus back when the
 * field loses it while the keyboard is active. Hooks on the field do the focus and lower-case
 * work, and they are replaced whenever the field changes.
 */
#include "activities/games/spelling/TypeOnScreenKeyboard.h"

namespace Quillby {

void TypeOnScreenKeyboard::Awake()
{
    // A field assigned through the property is stored without hooks, so they are attached here.
    SetInputField(inputField);
    if (startActive)
        SetActive(true);
}

void TypeOnScreenKeyboard::SetInputField(InputField* field)
{
    hooks = std::make_unique<QObject>();
    inputField = field;
    if (!field)
        return;
    field->SetValidateInput(hooks.get(), ValidateInput);
    field->OnDeselect.Subscribe(hooks.get(), [this] { OnDeselect(); });
}

void TypeOnScreenKeyboard::SetActive(bool active)
{
    // Asking for the present state again does not replay the animation.
    if (std::exchange(isActive, active) != active && animator)
        animator->ShowPanel(active);
}

void TypeOnScreenKeyboard::InputText(const QString& input)
{
    if (!inputField)
        return;
    const int caret = inputField->CaretPosition();
    const QString text = inputField->Text().insert(caret, input);
    // Typing "h" at caret 1 of "cat" gives "chat" with the caret at 2; a limit of 3 would reject
    // it. A limit of zero or less means none.
    if (const int limit = inputField->CharacterLimit(); limit <= 0 || text.size() <= limit)
        Edit(text, caret + static_cast<int>(input.size()));
}

void TypeOnScreenKeyboard::Backspace()
{
    // At the very start there is nothing before the caret to remove.
    if (!inputField || inputField->CaretPosition() <= 0)
        return;
    const int index = inputField->CaretPosition() - 1;
    Edit(inputField->Text().remove(index, 1), index);
}

void TypeOnScreenKeyboard::Edit(const QString& text, int caret)
{
    // The text goes first, because the caret position refers to the new text.
    inputField->SetText(text);
    inputField->SetCaretPosition(caret);
}

QChar TypeOnScreenKeyboard::ValidateInput(const QString& /*text*/, int /*charIndex*/, QChar addedChar)
{
    return addedChar.toLower();
}

void TypeOnScreenKeyboard::OnDeselect()
{
    if (isActive && IsActiveAndEnabled() && inputField)
        inputField->Select();
}

} // namespace Quillby
