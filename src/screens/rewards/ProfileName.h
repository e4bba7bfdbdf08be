#pragma once

// Writes the active learner's name into a label.

#include "engine/ui/Label.h"

namespace Quillby {

class ProfileName : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* textComponent MEMBER textComponent REQUIRED)

protected:
    void Start() override;

private:
    Label* textComponent = nullptr;
};

} // namespace Quillby
