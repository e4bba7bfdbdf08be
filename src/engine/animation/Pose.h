#pragma once

// How far a joint stands from its rest, and what can be put in such a pose. As in Qt's own animations, y runs down and
// rotation is clockwise, in degrees.

#include <QString>
#include <QTransform>

namespace Quillby {

struct Pose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
    /// Which of a bone's alternative drawings shows; empty for the one it is drawn with.
    QString frame;

    bool operator==(const Pose&) const = default;

    QTransform About(QPointF pivot) const;
    /// The frame is that of `to` throughout.
    static Pose Between(const Pose& from, const Pose& to, float amount);
};

/// What an animator moves: a bone of a skeleton, or a whole item.
class Joint {
public:
    virtual ~Joint() = default;

    virtual Pose RestPose() const { return {}; }
    virtual void SetPose(const Pose& pose) = 0;
};

} // namespace Quillby
