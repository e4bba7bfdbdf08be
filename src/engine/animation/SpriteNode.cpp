#include "engine/animation/SpriteNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Quillby {

SpriteNode::SpriteNode() : fader(new QSGOpacityNode)
{
    appendChildNode(fader);
}

bool SpriteNode::Shows(const QImage& image) const
{
    return imageKey == image.cacheKey();
}

void SpriteNode::SetImage(QQuickWindow& window, const QImage& image, const QRectF& area)
{
    delete picture;
    picture = window.createImageNode();
    picture->setTexture(window.createTextureFromImage(image));
    picture->setOwnsTexture(true);
    picture->setFiltering(QSGTexture::Linear);
    picture->setSourceRect(image.rect());
    picture->setRect(area);
    fader->appendChildNode(picture);
    imageKey = image.cacheKey();
}

void SpriteNode::Place(const QTransform& transform, qreal opacity)
{
    fader->setOpacity(opacity);
    if (const QMatrix4x4 wanted{transform}; opacity > 0 && wanted != matrix())
        setMatrix(wanted);
}

} // namespace Quillby
