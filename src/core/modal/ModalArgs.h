#pragma once

#include "engine/base/Types.h"

#include <QColor>
#include <QString>

#include <vector>

namespace Quillby {

struct ModalButton {
    QString text;
    QColor color;
    /// Required. It is also what closes the dialog, unless the Router or the NetworkManager opened it.
    Action action;
    /// The safe way out, which Esc and Enter press. A dialog's only button is what Enter presses, marked or not, but
    /// Esc presses it only when it is marked: a button that leads on somewhere is no way out.
    bool dismisses = false;
};

/// The description of one dialog.
struct ModalArgs {
    QString title;
    /// Rich text: pass whatever a user typed or a server sent through Label::Escape.
    QString body;
    /// The id of a link in the body, `<link="ID">`, and what a click on it runs.
    QString bodyLink;
    Action bodyAction;
    Sprite image;
    /// In display order; at least one.
    std::vector<ModalButton> buttons;
    bool hasTitle = true;
    bool hasBody = true;
    bool hasBodyLink = false;
    bool hasImage = false;
    /// Below 0 keeps the view's own order.
    int sortingOrder = -1;
    /// The view with a character who looks on. It takes precedence over `isPortrait`.
    bool isReactive = false;
    bool isPortrait = false;
};

} // namespace Quillby
