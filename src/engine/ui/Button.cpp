/*
 * Pointer clicks and accepted key presses meet in Click, which checks CanInteract for both before
 * it tells the template and then the subscribers.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"

namespace Quillby {

Button::Button(QQuickItem* parent) : Selectable(parent)
{
    Pointer().OnClick.Subscribe(this, &Button::Click);
}

void Button::Click()
{
    if (!CanInteract())
        return;
    Q_EMIT clicked();
    Guarded([this] { OnClick.Raise(); });
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
    // Auto-repeat is accepted but ignored, so holding Space clicks once.
    if (event->isAccepted() && !event->isAutoRepeat() && IsReachable())
        Click();
}

} // namespace Quillby
