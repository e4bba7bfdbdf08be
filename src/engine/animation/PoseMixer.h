#pragma once

// Sums the motions of the clips that are playing into one pose a joint, and eases joints across a change of clip.

#include "engine/animation/Pose.h"

#include <QPointer>

#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QQuickItem;

namespace Quillby {

class Clip;
class Motion;

class PoseMixer {
    struct Channel;

public:
    /// A clip's motions, each tied to one of its joints.
    using Bindings = std::vector<std::pair<const Motion*, Channel*>>;

    /// `animated` is the target of the motions that name none.
    Bindings Bind(const Clip& clip, QQuickItem& animated);
    static void Fade(const Bindings& bindings, float seconds);
    bool IsFading() const;

    /// A mix is Begin, an Add for each clip from the lowest layer up, and Commit.
    void Begin();
    static void Add(const Bindings& bindings, qreal phase, bool loops);
    void Commit(float deltaTime);

private:
    struct Channel {
        QPointer<QQuickItem> item;
        QString bone;
        std::optional<QPointF> origin;
        /// Valid for as long as the item is.
        Joint* joint = nullptr;
        std::unique_ptr<Joint> ownJoint;
        Pose mixed;
        Pose shown;
        Pose fadeFrom;
        float fadeLength = 0;
        float fadeLeft = 0;
    };

    Channel& ChannelFor(QQuickItem& item, const QString& bone, std::optional<QPointF> origin);

    std::list<Channel> channels;
};

} // namespace Quillby
