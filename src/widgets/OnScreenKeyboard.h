#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/InputField.h"

namespace Quillby {

/// Types into a text field by touch. It stands inside its own background, above panels of buttons that each hold an
/// OnScreenKey.
class OnScreenKeyboard : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::InputField* focus MEMBER focus)
    Q_PROPERTY(bool showNumeric MEMBER showNumeric)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QColor mainColor MEMBER mainColor)
    Q_PROPERTY(QColor specialColor MEMBER specialColor)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(QUrl mainSprite MEMBER mainSprite)
    Q_PROPERTY(QUrl specialSprite MEMBER specialSprite)
    /// Three key panels, of which one shows, and then the number pad.
    Q_PROPERTY(QQmlListProperty<Quillby::SceneObject> panels READ PanelList)

public:
    enum SpecialKey { Backspace, Submit, Caps, Hide, SecondPanel, ThirdPanel, Previous, Next, FirstPanel };
    Q_ENUM(SpecialKey)

    bool IsActive() const { return isActive; }
    bool IsNumericShown() const { return showNumeric; }
    InputField* Focus() const { return focus; }

    void ShowNumeric(bool shown);
    void SetTextColor(const QColor& color);
    void SetMainColor(const QColor& color) { ColorKeys(false, color); }
    void SetSpecialColor(const QColor& color) { ColorKeys(true, color); }
    void SetBackgroundColor(const QColor& color);
    void SetMainSprite(const Sprite& sprite) { ShapeKeys(false, sprite); }
    void SetSpecialSprite(const Sprite& sprite) { ShapeKeys(true, sprite); }

    void SetFocus(InputField* input) { focus = input; }
    /// Also brings the keyboard up.
    void SetActiveFocus(InputField* input);
    void SetActive(bool active);
    void FocusPrevious() { MoveFocus({-1, 0}, {0, 1}); }
    void FocusNext() { MoveFocus({1, 0}, {0, -1}); }

    /// Appends the label's text, unless the field is full.
    void WriteKey(const Label* label);
    /// Takes a SpecialKey; any other number does nothing.
    void WriteSpecialKey(int key);
    void SetCaps(bool enabled);
    void SwitchCaps() { SetCaps(!capsEnabled); }
    /// Shows that key panel alone; any number but 0, 1 and 2 does nothing.
    void SetKeyboardType(int panel);

protected:
    void Start() override;

private:
    QQmlListProperty<SceneObject> PanelList() { return {this, &panels}; }
    void ColorKeys(bool special, const QColor& color);
    void ShapeKeys(bool special, const Sprite& sprite);
    void MoveFocus(Vector2 direction, Vector2 otherwise);
    bool IsTyping() const;

    QPointer<InputField> focus;
    bool showNumeric = false;
    QColor textColor = Qt::black;
    QColor mainColor = Qt::white;
    QColor specialColor = Qt::white;
    QColor backgroundColor = Qt::lightGray;
    Sprite mainSprite;
    Sprite specialSprite;
    QList<SceneObject*> panels;
    bool isActive = true;
    bool capsEnabled = false;
};

} // namespace Quillby
