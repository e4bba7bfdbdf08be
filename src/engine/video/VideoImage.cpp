/*
 * Draws one frame of a shared decoder as a scene graph texture. Show only records which frame is
 * wanted and asks for a repaint; the decoding happens in CurrentPicture, which updatePaintNode
 * calls. Several calls of Show between two repaints therefore cost one decode, of the last frame
 * asked for.
 */
#include "engine/video/VideoImage.h"

#include "engine/video/VideoDecoder.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Quillby {

VideoImage::VideoImage(QQuickItem* parent) : SceneObject(parent)
{
    setFlag(ItemHasContents);
}

void VideoImage::Show(std::shared_ptr<VideoDecoder> source, int frame)
{
    if (source == decoder && frame == wantedFrame)
        return;
    // Damage is remembered for as long as the source stays the same; another source starts with a
    // clean record.
    hasMetDamage = hasMetDamage && source == decoder;
    decoder = std::move(source);
    wantedFrame = frame;
    isStale = decoder != nullptr;
    update();
}

void VideoImage::Clear()
{
    Show(nullptr, -1);
    // Keeps the old size, so the white area has the same proportions; before any picture it is 1
    // by 1, since a null image would not be drawn.
    picture = QImage(picture.size().expandedTo({1, 1}), QImage::Format_RGB32);
    picture.fill(Qt::white);
    update();
}

const QImage& VideoImage::CurrentPicture()
{
    // The flag is cleared even if decoding fails, so a damaged frame is not tried again at each
    // repaint.
    if (std::exchange(isStale, false)) {
        if (QImage decoded = decoder->Picture(wantedFrame); decoded.isNull())
            hasMetDamage = true;
        else
            picture = std::move(decoded);
    }
    return picture;
}

QSGNode* VideoImage::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    if (CurrentPicture().isNull())
        return oldNode;

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // The node owns its texture, so setting the next one deletes the one before.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture));
    node->setSourceRect(picture.rect());
    node->setFiltering(QSGTexture::Linear);

    QRectF fitted({}, QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    node->setRect(fitted);
    return node;
}

void VideoImage::geometryChange(const QRectF& now, const QRectF& before)
{
    SceneObject::geometryChange(now, before);
    update();
}

} // namespace Quillby
