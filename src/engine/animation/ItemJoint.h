#pragma once

// Poses an item through a transform of its own, on top of wherever anchors, layouts and tweens have put it.

#include "engine/animation/Pose.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace Quillby {

class ItemJoint : public QQuickTransform, public Joint {
public:
    /// `origin` is in fractions of the item's size; without one the item turns about its transform origin.
    ItemJoint(QQuickItem& item, std::optional<QPointF> origin);

    Pose RestPose() const override { return {.opacity = restOpacity}; }
    void SetPose(const Pose& newPose) override;
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QPointer<QQuickItem> item;
    std::optional<QPointF> origin;
    float restOpacity;
    Pose pose;
};

} // namespace Quillby
