/*
 * Shifts an item by a transform of its own, either at once or over a timed glide. Both ways end in
 * one place that stores the offset, refreshes the transform and raises OnMoved. A glide is a
 * per-frame subscription, and at most one runs per item.
 */
#include "engine/ui/Displacement.h"

#include "engine/async/FrameLoop.h"

#include <QMatrix4x4>

namespace Quillby {

Displacement::Displacement(QQuickItem& item) : QQuickTransform(&item), item(item) {}

Displacement& Displacement::Of(QQuickItem& item)
{
    auto* existing = item.findChild<Displacement*>({}, Qt::FindDirectChildrenOnly);
    return existing ? *existing : *new Displacement(item);
}

QPointF Displacement::OffsetToReach(QPointF windowPoint, QPointF ownPoint) const
{
    // The mapped own point already includes the current offset, so that offset is added back. If
    // the offset is 10 and the point shows at 50, reaching 70 gives 10 + 70 - 50 = 30.
    const QQuickItem* parent = item.parentItem();
    return parent ? offset + parent->mapFromScene(windowPoint) - item.mapToItem(parent, ownPoint) : offset;
}

void Displacement::JumpTo(QPointF newOffset)
{
    FrameLoop::On(FrameLoop::Phase::Animate).Unsubscribe(std::exchange(gliding, Subscription::None));
    Show(newOffset);
}

void Displacement::GlideTo(QPointF newOffset, const Glide& how)
{
    if (how.seconds <= 0)
        return JumpTo(newOffset);
    // Ends a running glide first, or two steps would move the item in turns.
    JumpTo(offset);
    const auto step = [this, from = offset, newOffset, how, elapsed = 0.0F]() mutable {
        elapsed += Time::DeltaTime();
        if (elapsed >= how.seconds)
            return JumpTo(newOffset);
        const qreal t = how.easing.valueForProgress(elapsed / how.seconds);
        // The bulge is 0 at both ends and exactly `arc` at t = 0.5, upwards as y points down.
        Show(from + (newOffset - from) * t - QPointF(0, 4 * how.arc * t * (1 - t)));
    };
    gliding = FrameLoop::On(FrameLoop::Phase::Animate).Subscribe(this, step);
}

void Displacement::applyTo(QMatrix4x4* matrix) const
{
    matrix->translate(QVector3D(offset));
}

void Displacement::Show(QPointF newOffset)
{
    offset = newOffset;
    // The last transform is the outermost, so the item's own scale and turn leave the offset alone.
    appendToItem(&item);
    update();
    OnMoved.Raise();
}

} // namespace Quillby
