#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/InputField.h"

namespace Quillby {

/// The typing games' keyboard. Its keys edit the field at the caret, and while it shows the field keeps the focus, so
/// that a real keyboard can be used alongside it.
class TypeOnScreenKeyboard : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::InputField* inputField MEMBER inputField)
    /// Brings the keys in from its first state, and takes them away on the Boolean "Hide".
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator)
    Q_PROPERTY(bool startActive MEMBER startActive)

public:
    Q_INVOKABLE void SetInputField(Quillby::InputField* field);
    Q_INVOKABLE void SetActive(bool active);
    /// Does nothing when the text would outgrow the field's limit.
    Q_INVOKABLE void InputText(const QString& input);
    /// With the caret at the very start, removes the first character.
    Q_INVOKABLE void Backspace();

protected:
    void Awake() override;

private:
    static QChar ValidateInput(const QString& text, int charIndex, QChar addedChar);
    void OnDeselect();
    void Edit(const QString& text, int caret);

    QPointer<InputField> inputField;
    QPointer<Animator> animator;
    /// Owns the hooks into the present field.
    std::unique_ptr<QObject> hooks;
    bool startActive = false;
    bool isActive = false;
};

} // namespace Quillby
