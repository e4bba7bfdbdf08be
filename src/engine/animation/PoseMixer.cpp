/*
 * Binds motions to channels, one for each joint, and sums them into the joint's mixed pose, which
 * Commit shows, blended during a fade with the pose that the fade began from. Bindings hold plain
 * pointers to channels, which stay good because the channels sit in a list and are not erased
 * while the mixer lives.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ItemJoint.h"
#include "engine/animation/Motion.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"

namespace Quillby {

PoseMixer::Bindings PoseMixer::Bind(const Clip& clip, QQuickItem& animated)
{
    Bindings bindings;
    for (const Motion* motion : clip.Parts<Motion>()) {
        auto* item = motion->Target() ? qobject_cast<QQuickItem*>(motion->Target()) : &animated;
        if (!item || (!motion->Bones().isEmpty() && !qobject_cast<Skeleton*>(item))) {
            Log::Error("A motion of the clip \"{}\" has a target that it cannot move.", clip.name);
            continue;
        }
        for (const QString& bone : motion->Bones().isEmpty() ? QStringList{QString{}} : motion->Bones())
            bindings.emplace_back(motion, &ChannelFor(*item, bone, motion->Origin()));
    }
    return bindings;
}

PoseMixer::Channel& PoseMixer::ChannelFor(QQuickItem& item, const QString& bone, std::optional<QPointF> origin)
{
    for (Channel& channel : channels) {
        // The origin tells channels apart only for whole items, so two motions that turn one item
        // about different points get a joint each.
        if (channel.item == &item && channel.bone == bone && (!bone.isEmpty() || channel.origin == origin))
            return channel;
    }
    Channel& channel = channels.emplace_back(&item, bone, origin);
    if (bone.isEmpty())
        channel.ownJoint = std::make_unique<ItemJoint>(item, origin);
    channel.joint = bone.isEmpty() ? channel.ownJoint.get() : &qobject_cast<Skeleton*>(&item)->Bone(bone);
    // A fade begun before the first Commit thus starts at rest.
    channel.shown = channel.joint->RestPose();
    return channel;
}

void PoseMixer::Fade(const Bindings& bindings, float seconds)
{
    for (const auto& [motion, channel] : bindings) {
        // Starting from what is shown lets a new fade interrupt an old one without a jump.
        channel->fadeFrom = channel->shown;
        channel->fadeLength = channel->fadeLeft = seconds;
    }
}

bool PoseMixer::IsFading() const
{
    return std::ranges::any_of(channels, [](const Channel& channel) { return channel.fadeLeft > 0; });
}

void PoseMixer::Begin()
{
    for (Channel& channel : channels) {
        if (channel.item)
            channel.mixed = channel.joint->RestPose();
    }
}

void PoseMixer::Add(const Bindings& bindings, qreal phase, bool loops)
{
    for (const auto& [motion, channel] : bindings)
        motion->AddTo(channel->mixed, phase, loops);
}

void PoseMixer::Commit(float deltaTime)
{
    for (Channel& channel : channels) {
        // Time runs down even for a destroyed item, or IsFading would stay true on its account.
        // With 0.3 s left of 0.4, the mix has a weight of 0.25. A fade of zero length goes
        // straight to the mix, so nothing is divided by zero.
        channel.fadeLeft = std::max(channel.fadeLeft - deltaTime, 0.F);
        channel.shown = channel.fadeLeft > 0
                            ? Pose::Between(channel.fadeFrom, channel.mixed, 1 - channel.fadeLeft / channel.fadeLength)
                            : channel.mixed;
        if (channel.item)
            channel.joint->SetPose(channel.shown);
    }
}

} // namespace Quillby
