#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quillby {

/// One button of a dialog. The button's target graphic takes its colour.
class ModalButtonElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* text MEMBER text REQUIRED)
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)

public:
    Label* Text() const { return text; }
    Quillby::Button* Button() const { return button; }

private:
    Label* text = nullptr;
    Quillby::Button* button = nullptr;
};

} // namespace Quillby
