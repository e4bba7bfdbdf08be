#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// A place where a Draggable can be put down; `hitMargin` makes it generous. It draws nothing: a template gives it a
/// look from `open`, which is set while a drop is awaited, and `hovered`.
class DropZone : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ IsOpen NOTIFY lookChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY lookChanged)

public:
    using SceneObject::SceneObject;

    bool IsOpen() const { return open; }
    bool IsHovered() const { return hovered; }

    void SetLook(bool isOpen, bool isHovered)
    {
        open = isOpen;
        hovered = isHovered;
        Q_EMIT lookChanged();
    }

Q_SIGNALS:
    void lookChanged();

private:
    bool open = false;
    bool hovered = false;
};

} // namespace Quillby
