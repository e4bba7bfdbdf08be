#pragma once

#include "widgets/OnScreenKeyboard.h"

namespace Quillby {

/// Dresses an on-screen keyboard in one of four themes, made from eight colours and two key pictures.
class MyCustomKeyboard : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::OnScreenKeyboard* oks MEMBER oks REQUIRED)
    Q_PROPERTY(QVariantList color MEMBER color)
    Q_PROPERTY(QList<QUrl> spr MEMBER spr)

public:
    Q_INVOKABLE void SetColor1() { Apply({.background = 0, .main = 1, .special = 1, .text = 2, .picture = 0}); }
    Q_INVOKABLE void SetColor2() { Apply({.background = 0, .main = 1, .special = 3, .text = 2, .picture = 0}); }
    Q_INVOKABLE void SetColor3() { Apply({.background = 0, .main = 1, .special = 4, .text = 2, .picture = 0}); }
    Q_INVOKABLE void SetColor4() { Apply({.background = 5, .main = 6, .special = 7, .text = 0, .picture = 1}); }
    Q_INVOKABLE void SwitchNumpad() { oks->ShowNumeric(!oks->IsNumericShown()); }

private:
    /// Indices into the colours and the pictures.
    struct Look {
        int background;
        int main;
        int special;
        int text;
        int picture;
    };

    void Apply(Look look);

    OnScreenKeyboard* oks = nullptr;
    QVariantList color;
    QList<Sprite> spr;
};

} // namespace Quillby
