#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Quillby {

/// One row of the log page.
class LogEntryElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Quillby::Label* text MEMBER text REQUIRED)
    Q_PROPERTY(Quillby::Graphic* background MEMBER background REQUIRED)
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)

public:
    Picture* IconComponent() const { return icon; }
    Label* TextComponent() const { return text; }
    Graphic* Background() const { return background; }
    Button* ButtonComponent() const { return button; }

private:
    Picture* icon = nullptr;
    Label* text = nullptr;
    Graphic* background = nullptr;
    Button* button = nullptr;
};

} // namespace Quillby
