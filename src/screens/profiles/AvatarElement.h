/*
 * Gives access to one cell's picture, button and tick, which QML assigns and the cell itself does
 * not change.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// One cell of the avatar picker.
class AvatarElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Quillby::Button* selectButton MEMBER selectButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* tickImage MEMBER tickImage REQUIRED)

public:
    Picture* Icon() const { return icon; }
    Button* SelectButton() const { return selectButton; }
    SceneObject* TickImage() const { return tickImage; }

private:
    // Null until QML assigns them. As the properties are REQUIRED, QML refuses to create a cell
    // that leaves one out.
    Picture* icon = nullptr;
    Button* selectButton = nullptr;
    SceneObject* tickImage = nullptr;
};

} // namespace Quillby
