/*
 * Applies a pose to an item as a matrix, except for opacity, which a matrix cannot carry and the
 * item takes directly.
 */
#include "engine/animation/ItemJoint.h"

#include <QMatrix4x4>

namespace Quillby {

ItemJoint::ItemJoint(QQuickItem& item, std::optional<QPointF> origin)
    : item(&item), origin(origin), restOpacity(static_cast<float>(item.opacity())), pose{.opacity = restOpacity}
{
    appendToItem(&item);
}

void ItemJoint::SetPose(const Pose& newPose)
{
    if (!item || newPose == pose)
        return;
    if (newPose.opacity != pose.opacity)
        item->setOpacity(newPose.opacity);
    pose = newPose;
    update();
}

void ItemJoint::applyTo(QMatrix4x4* matrix) const
{
    if (!item)
        return;
    // Worked out on each call, so the pivot follows a resize: origin (0.5, 1) on a 100 by 40 item
    // gives (50, 40).
    const QPointF pivot =
        origin ? QPointF{origin->x() * item->width(), origin->y() * item->height()} : item->transformOriginPoint();
    *matrix *= QMatrix4x4{pose.About(pivot)};
}

} // namespace Quillby
