/*
 * Wraps a Qt text input and keeps its own accepted copy of the text beside the editor's. A user's
 * edit shows up in the editor first; TakeEdit then filters what was added and Commit writes the
 * result to both. Text set by code goes straight to Commit. Focus given to the field is handed to
 * the editor, and an event filter stops input while the field may not be used.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Log.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

namespace Quillby {
namespace {

const QColor SELECTION_COLOR{0xB5, 0xDD, 0xF2};

Qt::InputMethodHints HintsFor(InputField::ContentType type)
{
    switch (type) {
    case InputField::EmailAddress: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case InputField::IntegerNumber: return Qt::ImhDigitsOnly;
    default: return Qt::ImhNoPredictiveText;
    }
}

} // namespace

InputField::InputField(QQuickItem* parent) : Selectable(parent), editor(new QQuickTextInput(this))
{
    font.setPixelSize(28);
    editor->setZ(1);
    editor->setClip(true);
    editor->setSelectByMouse(true);
    editor->setVAlign(QQuickTextInput::AlignVCenter);
    editor->setSelectionColor(SELECTION_COLOR);
    editor->setPasswordCharacter(QStringLiteral("•"));
    editor->installEventFilter(this);

    connect(this, &InputField::styleChanged, this, &InputField::Restyle);
    connect(editor, &QQuickTextInput::textChanged, this, [this] { Guarded([this] { TakeEdit(); }); });
    connect(editor, &QQuickTextInput::accepted, this, [this] {
        if (IsReachable())
            Submit();
    });
    // Losing the focus raises OnDeselect, but not while the field is being destroyed, when
    // handlers would meet a half-dead object.
    connect(editor, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        Q_EMIT focusedChanged();
        if (!focused && !IsBeingDestroyed())
            Guarded([this] { OnDeselect.Raise(Text()); });
    });
    Pointer().OnDown.Subscribe(this, [this] {
        if (CanInteract())
            Select();
    });
}

InputField::~InputField()
{
    // The editor loses the focus while the base classes are taken down.
    editor->disconnect(this);
    editor->removeEventFilter(this);
}

void InputField::SetText(const QString& value)
{
    if (value != text)
        Commit(value, static_cast<int>(value.size()));
}

void InputField::SetContentType(ContentType type)
{
    if (std::exchange(contentType, type) == type)
        return;
    Restyle();
    Q_EMIT contentTypeChanged();
}

bool InputField::IsFocused() const
{
    return editor->hasActiveFocus();
}

int InputField::CaretPosition() const
{
    return editor->cursorPosition();
}

void InputField::SetCaretPosition(int position)
{
    editor->setCursorPosition(std::clamp(position, 0, static_cast<int>(text.size())));
}

void InputField::MoveTextEnd(bool extendSelection)
{
    // With the caret at 2 of 5, extending selects 2 to 5; otherwise the empty range at 5 clears
    // the selection and moves the caret there.
    const int end = static_cast<int>(text.size());
    editor->select(extendSelection ? CaretPosition() : end, end);
}

void InputField::Submit()
{
    if (CanInteract())
        Guarded([this] { OnSubmit.Raise(Text()); });
}

void InputField::SetValidateInput(Owner owner, Validator hook)
{
    validatorOwner = std::move(owner);
    validator = std::move(hook);
}

void InputField::componentComplete()
{
    Selectable::componentComplete();
    editor->setParentItem(textArea ? textArea : this);
    // The parent is set first because Qt anchors an item only to its parent or a sibling.
    QQuickItemPrivate::get(editor)->anchors()->setFill(editor->parentItem());
    Restyle();
    if (placeholder)
        placeholder->SetShown(text.isEmpty());
}

void InputField::focusInEvent(QFocusEvent* event)
{
    editor->forceActiveFocus(event->reason());
}

bool InputField::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Only keys, input method events and mouse presses are held back, and only while the field is
    // hidden or cannot interact. They are left unaccepted, so Qt may offer them elsewhere.
    const bool edits = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    if ((!edits && event->type() != QEvent::MouseButtonPress) || (CanInteract() && isVisible()))
        return false;
    event->ignore();
    return true;
}

void InputField::Restyle()
{
    editor->setFont(font);
    editor->setColor(color);
    editor->setSelectedTextColor(color);
    editor->setHAlign(static_cast<QQuickTextInput::HAlignment>(horizontalAlignment));
    editor->setEchoMode(contentType == Password ? QQuickTextInput::Password : QQuickTextInput::Normal);
    editor->setInputMethodHints(HintsFor(contentType));
}

/// Whatever the user added ends at the caret, and begins where the new text first differs from the old.
void InputField::TakeEdit()
{
    // Commit's own write to the editor comes back here and stops at this comparison.
    const QString edited = editor->text();
    if (edited == text)
        return;
    const QString head = edited.first(CaretPosition());
    const QString tail = edited.sliced(head.size());
    const QString oldHead = text.first(std::max<qsizetype>(0, text.size() - tail.size()));
    // Pasting "XY" after "ab" in "abcd" gives head "abXY", tail "cd" and old head "ab", so 2
    // characters are kept and X and Y are checked. After a plain deletion nothing remains to
    // check.
    const qsizetype kept = std::ranges::mismatch(head, oldHead).in1 - head.begin();

    QString accepted = head.first(kept);
    for (const QChar added : head.sliced(kept)) {
        // The tail counts too. In that example a limit of 5 lets X in, as "abcd" has 4, then stops
        // before Y; the result is "abXcd" with the caret at 3.
        if (characterLimit > 0 && accepted.size() + tail.size() >= characterLimit)
            break;
        if (const QChar valid = Validate(accepted + tail, static_cast<int>(accepted.size()), added); !valid.isNull())
            accepted += valid;
    }
    // The limit must not cut a character in half.
    if (!accepted.isEmpty() && accepted.back().isHighSurrogate())
        accepted.chop(1);
    Commit(accepted + tail, static_cast<int>(accepted.size()));
}

QChar InputField::Validate(const QString& before, int index, QChar added) const
{
    // The built-in rules come first, so the hook never sees a control character such as a pasted
    // line break.
    if (added.category() == QChar::Other_Control || (contentType == EmailAddress && added.isSpace()) ||
        (contentType == IntegerNumber && (added < u'0' || added > u'9')))
        return {};
    // Once its owner is gone the hook is not called, and the character passes as typed.
    return validator && validatorOwner.IsAlive() ? validator(before, index, added) : added;
}

void InputField::Commit(const QString& value, int caret)
{
    // Stored before the editor is written, because that write calls TakeEdit again, which must
    // find both texts equal.
    const bool hasChanged = std::exchange(text, value) != value;
    // Needed even if the accepted text is unchanged: a letter typed after "12" in a number field
    // leaves "12x" in the editor, which is put back to "12" without any event.
    if (editor->text() != value) {
        editor->setText(value);
        editor->setCursorPosition(caret);
    }
    if (!hasChanged)
        return;
    if (placeholder)
        placeholder->SetShown(text.isEmpty());
    Q_EMIT textChanged();
    OnValueChanged.Raise(Text());
}

} // namespace Quillby
