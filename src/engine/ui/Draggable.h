#pragma once

#include "engine/ui/Button.h"

namespace Quillby {

/// A button that can also be carried about. Let go, it glides home unless a handler of OnDropped sends it elsewhere.
/// While away from home it is drawn above its surroundings.
class Draggable : public Button {
    Q_OBJECT
    QML_ELEMENT
    /// Off, it is a plain button.
    Q_PROPERTY(bool canDrag MEMBER canDrag NOTIFY canDragChanged)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY draggingChanged)

public:
    static constexpr int LIFTED_SORTING_ORDER = 10;

    explicit Draggable(QQuickItem* parent = nullptr);

    bool CanDrag() const { return canDrag; }
    bool IsDragging() const { return dragging; }

    Event<> OnPickedUp;
    /// These carry the pointer's place in the world.
    Event<Vector2> OnCarried;
    Event<Vector2> OnDropped;

Q_SIGNALS:
    void canDragChanged();
    void draggingChanged();

protected:
    void componentComplete() override;

private:
    void ListenForDrags();
    void PickUp(const PointerEvent& pointer);
    void Carry(const PointerEvent& pointer);
    void Drop(const PointerEvent& pointer);
    /// Yields whether it was being carried.
    bool LetGo();

    QPointF grip;
    bool canDrag = true;
    bool dragging = false;
    bool isListening = false;
};

} // namespace Quillby
