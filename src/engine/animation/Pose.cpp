#include "engine/animation/Pose.h"

#include <cmath>

namespace Quillby {

QTransform Pose::About(QPointF pivot) const
{
    return QTransform::fromTranslate(pivot.x() + x, pivot.y() + y)
        .rotate(rotation)
        .scale(scaleX, scaleY)
        .translate(-pivot.x(), -pivot.y());
}

Pose Pose::Between(const Pose& from, const Pose& to, float amount)
{
    // The short way round, so that a clip that ends on a full turn does not unwind.
    const float turn = std::remainder(from.rotation - to.rotation, 360.F);
    return {
        .x = std::lerp(from.x, to.x, amount),
        .y = std::lerp(from.y, to.y, amount),
        .rotation = to.rotation + turn * (1 - amount),
        .scaleX = std::lerp(from.scaleX, to.scaleX, amount),
        .scaleY = std::lerp(from.scaleY, to.scaleY, amount),
        .opacity = std::lerp(from.opacity, to.opacity, amount),
        .frame = to.frame,
    };
}

} // namespace Quillby
