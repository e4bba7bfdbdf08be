#pragma once

// A track that moves an item, or bones of a skeleton, away from where they rest:
//
//     Motion { target: pot; y: [0, -20, 0]; rotation: [0, 4, -4, 0] }
//     Motion { bones: ["earFront", "earBack"]; rotation: [0, 8, 0]; cycles: 2 }
//
// Without a target it moves the animator's own object. The motions of clips on different layers add up.

#include "engine/animation/KeyedTrack.h"
#include "engine/animation/Pose.h"

#include <optional>

namespace Quillby {

class Motion : public KeyedTrack {
    Q_OBJECT
    QML_ELEMENT
    /// Those that the skeleton lacks are passed over, so that one clip serves many figures.
    Q_PROPERTY(QStringList bones MEMBER bones)
    /// What an item turns and scales about, in fractions of its size: (0.5, 1) is the middle of its bottom edge.
    Q_PROPERTY(QPointF origin READ OriginOrCentre WRITE SetOrigin)
    Q_PROPERTY(QList<qreal> x MEMBER x)
    Q_PROPERTY(QList<qreal> y MEMBER y)
    Q_PROPERTY(QList<qreal> rotation MEMBER rotation)
    Q_PROPERTY(QList<qreal> scale MEMBER scale)
    Q_PROPERTY(QList<qreal> scaleX MEMBER scaleX)
    Q_PROPERTY(QList<qreal> scaleY MEMBER scaleY)
    Q_PROPERTY(QList<qreal> opacity MEMBER opacity)
    Q_PROPERTY(QStringList frames MEMBER frames)
    /// Multiplies x, y and rotation.
    Q_PROPERTY(float gain MEMBER gain)

public:
    const QStringList& Bones() const { return bones; }
    std::optional<QPointF> Origin() const { return origin; }

    void AddTo(Pose& pose, qreal phase, bool loops) const;

private:
    QPointF OriginOrCentre() const { return origin.value_or(QPointF{0.5, 0.5}); }
    void SetOrigin(QPointF value) { origin = value; }

    QStringList bones;
    std::optional<QPointF> origin;
    QList<qreal> x;
    QList<qreal> y;
    QList<qreal> rotation;
    QList<qreal> scale;
    QList<qreal> scaleX;
    QList<qreal> scaleY;
    QList<qreal> opacity;
    QStringList frames;
    float gain = 1;
};

} // namespace Quillby
