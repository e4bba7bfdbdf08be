#pragma once

#include "engine/async/Event.h"

#include <QEasingCurve>
#include <QQuickItem>

namespace Quillby {

/// Shows an item away from where its layout puts it, which stays its home. Nothing needs to be put back afterwards, and
/// anchors and positioners go on working. Mapped points see the offset; `x`, `y` and the anchored position do not.
class Displacement : public QQuickTransform {
    Q_OBJECT

public:
    struct Glide {
        float seconds = 0.3F;
        /// How high the way bulges above the straight line.
        qreal arc = 0;
        QEasingCurve easing = QEasingCurve::OutCubic;
    };

    /// Made on first use, and owned by the item.
    static Displacement& Of(QQuickItem& item);

    /// In the units of the item's parent, y down.
    QPointF Offset() const { return offset; }
    /// The offset that puts a point of the item, in its own space, on a point of the window.
    QPointF OffsetToReach(QPointF windowPoint, QPointF ownPoint) const;

    /// Ends any glide.
    void JumpTo(QPointF newOffset);
    void GlideTo(QPointF newOffset, const Glide& how);
    bool IsGliding() const { return gliding != Subscription::None; }

    void applyTo(QMatrix4x4* matrix) const override;

    Event<> OnMoved;

private:
    explicit Displacement(QQuickItem& item);
    void Show(QPointF newOffset);

    QQuickItem& item;
    QPointF offset;
    Subscription gliding = Subscription::None;
};

} // namespace Quillby
