#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Quillby {

/// Makes the button in which it stands a key of the OnScreenKeyboard above it.
class OnScreenKey : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// An OnScreenKeyboard.SpecialKey; below 0 for a key that types its label.
    Q_PROPERTY(int special MEMBER special)
    Q_PROPERTY(Quillby::Label* text MEMBER text REQUIRED)
    Q_PROPERTY(Quillby::Picture* image MEMBER image REQUIRED)

public:
    bool IsSpecial() const { return special >= 0; }
    Label* Text() const { return text; }
    Picture* Image() const { return image; }

protected:
    void Awake() override;

private:
    void Press() const;

    int special = -1;
    Label* text = nullptr;
    Picture* image = nullptr;
};

} // namespace Quillby
