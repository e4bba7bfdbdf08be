#include "engine/animation/Attachment.h"

#include "engine/animation/Skeleton.h"

namespace Quillby {

Attachment::Attachment(QQuickItem* parent) : SceneObject(parent)
{
    connect(this, &QQuickItem::parentChanged, this, [this](QQuickItem* newParent) {
        disconnect(following);
        if (const auto* skeleton = qobject_cast<Skeleton*>(newParent))
            following = connect(skeleton, &Skeleton::moved, this, &Attachment::Follow);
    });
}

void Attachment::Follow()
{
    const auto place = static_cast<Skeleton*>(parentItem())->PlaceOf(bone);
    if (!place)
        return;
    // The size is set at rest and the rest is left to the scale, so that what is attached is not laid out every frame.
    setSize({place->restSize, place->restSize});
    setScale(place->scale);
    setPosition(place->position - QPointF{place->restSize, place->restSize} / 2);
    setRotation(place->rotation);
}

} // namespace Quillby
