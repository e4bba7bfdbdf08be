/*
 * Edits the focused text field in answer to key presses, and styles and switches the panels of
 * keys. Keys report to WriteKey or WriteSpecialKey; the first appends a label's text, the second
 * edits, submits, moves the focus or changes the panels. Both leave the field alone unless
 * IsTyping holds. Styling goes through KeysOf, which separates special keys from the rest.
 */
#include "widgets/OnScreenKeyboard.h"

#include "engine/ui/Picture.h"
#include "widgets/OnScreenKey.h"

#include <QTextBoundaryFinder>

namespace Quillby {
namespace {

// Both the pad's index in `panels` and the number of key panels before it.
constexpr int NUMBER_PAD = 3;

QList<OnScreenKey*> KeysOf(const OnScreenKeyboard& keyboard, bool special)
{
    QList<OnScreenKey*> keys = keyboard.Object()->GetComponentsInChildren<OnScreenKey>(true);
    keys.removeIf([special](const OnScreenKey* key) { return key->IsSpecial() != special; });
    return keys;
}

/// A character may take several code units.
QString WithoutLastCharacter(const QString& text)
{
    QTextBoundaryFinder characters{QTextBoundaryFinder::Grapheme, text};
    characters.toEnd();
    // The last boundary before the end is where the last character starts: "ab" and an emoji of
    // two code units make 4 units, and 2 are kept. Empty text has no earlier boundary and gives
    // -1, hence the lower limit of 0.
    return text.first(std::max<qsizetype>(0, characters.toPreviousBoundary()));
}

} // namespace

void OnScreenKeyboard::Start()
{
    // The properties write only their fields, so their values are applied to the keys here. The
    // colour and picture setters do not store what they are given, so a look set before Start is
    // replaced.
    ShowNumeric(showNumeric);
    SetTextColor(textColor);
    SetMainColor(mainColor);
    SetSpecialColor(specialColor);
    SetBackgroundColor(backgroundColor);
    SetMainSprite(mainSprite);
    SetSpecialSprite(specialSprite);
}

void OnScreenKeyboard::ShowNumeric(bool shown)
{
    // A list without a pad yields null, and only the flag changes.
    if (SceneObject* pad = panels.value(NUMBER_PAD))
        pad->SetActive(shown);
    showNumeric = shown;
}

void OnScreenKeyboard::SetTextColor(const QColor& color)
{
    for (const OnScreenKey* key : KeysOf(*this, false) + KeysOf(*this, true))
        key->Text()->SetColor(color);
}

void OnScreenKeyboard::SetBackgroundColor(const QColor& color)
{
    if (auto* background = Object()->GetComponent<Graphic>())
        background->SetColor(color);
}

void OnScreenKeyboard::ColorKeys(bool special, const QColor& color)
{
    for (const OnScreenKey* key : KeysOf(*this, special))
        key->Image()->SetColor(color);
}

void OnScreenKeyboard::ShapeKeys(bool special, const Sprite& sprite)
{
    for (const OnScreenKey* key : KeysOf(*this, special))
        key->Image()->SetSprite(sprite);
}

void OnScreenKeyboard::SetActiveFocus(InputField* input)
{
    focus = input;
    SetActive(true);
    if (input)
        input->MoveTextEnd(true);
}

void OnScreenKeyboard::SetActive(bool active)
{
    auto* animator = Object()->GetComponent<Animator>();
    // The panel is animated only on a real change, but the new state is recorded even without an
    // animator.
    if (std::exchange(isActive, active) != active && animator)
        animator->ShowPanel(active);
}

void OnScreenKeyboard::MoveFocus(Vector2 direction, Vector2 otherwise)
{
    if (!focus)
        return;
    Selectable* neighbour = focus->FindNeighbour(direction);
    // The second direction is a fallback: FocusNext tries (1, 0) and then (0, -1).
    if (!neighbour)
        neighbour = focus->FindNeighbour(otherwise);
    if (!neighbour)
        return;
    // A neighbour that is not a text field is selected, but typing still goes to the old field.
    if (auto* input = qobject_cast<InputField*>(neighbour))
        focus = input;
    neighbour->Select();
}

bool OnScreenKeyboard::IsTyping() const
{
    // A field that has been switched off takes no keys from the screen, as it takes none from a keyboard.
    return focus && focus->IsInteractable();
}

void OnScreenKeyboard::WriteKey(const Label* label)
{
    if (!IsTyping())
        return;
    const QString text = focus->Text() + label->Text();
    // A limit of 0 or less means none. A label is added whole or not at all: with a limit of 5,
    // "abcd" and "ef" would make 6, so the field stays as it is.
    if (focus->CharacterLimit() <= 0 || text.size() <= focus->CharacterLimit())
        focus->SetText(text);
}

void OnScreenKeyboard::WriteSpecialKey(int key)
{
    switch (key) {
    case Backspace:
        if (IsTyping())
            focus->SetText(WithoutLastCharacter(focus->Text()));
        break;
    case Submit:
        if (IsTyping())
            focus->Submit();
        break;
    case Caps: return SwitchCaps();
    case Hide: return SetActive(false);
    case FirstPanel: return SetKeyboardType(0);
    case SecondPanel: return SetKeyboardType(1);
    case ThirdPanel: return SetKeyboardType(2);
    case Previous: return FocusPrevious();
    case Next: return FocusNext();
    default: break;
    }
}

void OnScreenKeyboard::SetCaps(bool enabled)
{
    for (const OnScreenKey* key : KeysOf(*this, false)) {
        Label* label = key->Text();
        // WriteKey types what the label shows, so changing the labels is what changes the case
        // typed.
        label->SetText(enabled ? label->Text().toUpper() : label->Text().toLower());
    }
    capsEnabled = enabled;
}

void OnScreenKeyboard::SetKeyboardType(int panel)
{
    // The pad's own index is refused too, so the pad is switched by ShowNumeric alone.
    if (panel < 0 || panel >= NUMBER_PAD)
        return;
    // The second bound allows for a keyboard with fewer than three key panels.
    for (int i = 0; i < NUMBER_PAD && i < panels.size(); ++i)
        panels[i]->SetActive(i == panel);
}

} // namespace Quillby
