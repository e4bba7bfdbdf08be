#pragma once

#include "engine/ui/Graphic.h"

namespace Quillby {

/// The base of the controls. It draws nothing: a template gives it a look from `pressed`, `hovered`, `activeFocus` and
/// `interactable`.
class Selectable : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY hoveredChanged)
    /// The part that code colours.
    Q_PROPERTY(Quillby::Graphic* targetGraphic MEMBER targetGraphic NOTIFY targetGraphicChanged)

public:
    explicit Selectable(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, and so is every group that holds it.
    bool CanInteract() const;
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }
    Graphic* TargetGraphic() const { return targetGraphic; }
    /// Gives it the keyboard.
    void Select() { forceActiveFocus(); }
    /// The nearest control that way, y up, among those that the keyboard can reach; or null.
    Selectable* FindNeighbour(Vector2 direction) const;

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();
    void hoveredChanged();
    void targetGraphicChanged();

private:
    void SetPressed(bool value);
    void SetHovered(bool value);

    QPointer<Graphic> targetGraphic;
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

} // namespace Quillby
