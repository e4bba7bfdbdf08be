#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// A window on a larger content object, moved by dragging, the wheel and the keys. A fling coasts, the ends give and
/// spring back, and whatever takes the keyboard is brought into view. Code may also place the content itself.
class ScrollView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// It moves within its parent item, so Qt's anchors must not hold it along a scrolling axis.
    Q_PROPERTY(Quillby::SceneObject* content MEMBER content NOTIFY contentChanged)
    Q_PROPERTY(bool horizontal MEMBER horizontal)
    Q_PROPERTY(bool vertical MEMBER vertical)
    /// Only measures the velocity, for an owner that moves the content from the drag events itself.
    Q_PROPERTY(bool passive MEMBER passive)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    SceneObject* Content() const { return content; }
    bool IsHorizontal() const { return horizontal; }
    void SetHorizontal(bool moves) { horizontal = moves; }
    bool IsVertical() const { return vertical; }
    void SetVertical(bool moves) { vertical = moves; }

    /// Of the content, in units a second, y up.
    Vector2 Velocity() const { return {velocity.x(), -velocity.y()}; }
    void SetVelocity(Vector2 value) { velocity = {value.x(), -value.y()}; }

    /// 0 at the left end, 1 at the right.
    float HorizontalNormalizedPosition() const { return Progress(0); }
    void SetHorizontalNormalizedPosition(float position) { SetProgress(0, position); }
    /// 0 at the bottom, 1 at the top.
    float VerticalNormalizedPosition() const { return 1 - Progress(1); }
    void SetVerticalNormalizedPosition(float position) { SetProgress(1, 1 - position); }

    /// Scrolls just far enough to show `item`, a part of the content.
    void Reveal(const QQuickItem& item);

Q_SIGNALS:
    void contentChanged();

protected:
    void componentComplete() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // In here, offsets and the velocity are y down, and an axis is an index into them.
    bool Moves(int axis) const { return content && !passive && (axis == 0 ? horizontal : vertical); }
    Vector2 Offset() const { return Vector2(content->position()); }
    /// How far the content can go; its offset runs from 0 to minus this.
    Vector2 Travel() const;
    float Progress(int axis) const;
    void SetProgress(int axis, float progress);
    /// False when the content was already as far as it goes.
    bool ScrollBy(Vector2 move);
    void Follow(const PointerEvent& drag);
    void Step();

    QPointer<SceneObject> content;
    Vector2 velocity;
    Vector2 previousOffset;
    /// Where the content was when the drag under way began.
    std::optional<Vector2> dragOrigin;
    bool horizontal = false;
    bool vertical = true;
    bool passive = false;
};

} // namespace Quillby
