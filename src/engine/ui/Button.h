#pragma once

#include "engine/ui/Selectable.h"

namespace Quillby {

/// Clicked by the pointer, or by Space or Enter while it has the keyboard and nothing covers it.
class Button : public Selectable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Button(QQuickItem* parent = nullptr);

    /// Does what a click does; nothing while the button cannot interact.
    void Click();

    Event<> OnClick;

Q_SIGNALS:
    /// For the template's own motion and sound.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Quillby
