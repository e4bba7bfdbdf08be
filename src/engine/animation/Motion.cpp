/*
 * Layers one motion onto a pose that may already hold others: offsets and rotation add, scales
 * multiply, while opacity and frame replace what was there.
 */
#include "engine/animation/Motion.h"

namespace Quillby {

void Motion::AddTo(Pose& pose, qreal phase, bool loops) const
{
    const auto value = [&](const QList<qreal>& keys, float otherwise) {
        return keys.isEmpty() ? otherwise : Sample(keys, phase, loops);
    };
    const float size = value(scale, 1);
    pose.x += value(x, 0) * gain;
    pose.y += value(y, 0) * gain;
    pose.rotation += value(rotation, 0) * gain;
    pose.scaleX *= value(scaleX, 1) * size;
    pose.scaleY *= value(scaleY, 1) * size;
    // Without opacity keys the earlier value stays, and an empty frame name likewise keeps the
    // earlier frame.
    pose.opacity = value(opacity, pose.opacity);
    if (!frames.isEmpty()) {
        if (const QString& frame = frames[StepIndex(frames.size(), phase)]; !frame.isEmpty())
            pose.frame = frame;
    }
}

} // namespace Quillby
