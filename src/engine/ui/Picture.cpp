#include "engine/ui/Picture.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rasteriser.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Quillby {
namespace {

/// Rasterises only when it is really drawn, so a hidden picture costs nothing.
class PictureItem : public QQuickItem {
public:
    struct Look {
        Sprite sprite;
        QColor tint;
        /// The whole picture, and the part of it that shows.
        QRectF whole;
        QRectF part;
        qreal detail = 1;

        bool operator==(const Look&) const = default;
    };

    PictureItem()
    {
        setFlag(ItemHasContents);
        connect(Scene::Stage(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
    }

    void Show(const Look& value)
    {
        if (std::exchange(look, value) != value)
            update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(previous);
        const QSize pixels = (look.whole.size() * Camera::PixelsPerUnit() * look.detail).toSize();
        const QImage wanted = look.part.isEmpty() ? QImage{} : Rasteriser::Draw(look.sprite, pixels, look.tint);
        if (!node || wanted.cacheKey() != image.cacheKey()) {
            delete node;
            image = wanted;
            if (image.isNull())
                return nullptr;
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(image));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        const auto toPixels =
            QTransform::fromScale(image.width() / look.whole.width(), image.height() / look.whole.height());
        node->setSourceRect(toPixels.mapRect(look.part.translated(-look.whole.topLeft())));
        node->setRect(look.part);
        return node;
    }

private:
    Look look;
    QImage image;
};

} // namespace

Picture::Picture(QQuickItem* parent) : Graphic(new PictureItem, Qt::white, parent)
{
    connect(this, &Picture::fitChanged, this, &Picture::Redraw);
}

void Picture::SetSprite(const Sprite& value)
{
    if (std::exchange(sprite, value) == value)
        return;
    naturalSize = Rasteriser::NaturalSize(sprite);
    Redraw();
    Q_EMIT sourceChanged();
}

void Picture::SetSource(const QUrl& source)
{
    const QQmlContext* context = qmlContext(this);
    SetSprite(context && source.isRelative() && !source.isEmpty() ? context->resolvedUrl(source) : source);
}

void Picture::componentComplete()
{
    Graphic::componentComplete();
    Redraw();
}

void Picture::Redraw()
{
    if (!isComponentComplete())
        return;
    if (!naturalSize.isEmpty()) {
        const qreal aspect = naturalSize.width() / naturalSize.height();
        setImplicitSize(heightValid() && !widthValid() ? height() * aspect : naturalSize.width(),
                        widthValid() && !heightValid() ? width() / aspect : naturalSize.height());
    }

    QRectF whole = boundingRect();
    if (crop || preserveAspect) {
        whole.setSize(naturalSize.scaled(size(), crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
        whole.moveCenter(boundingRect().center());
    }
    QRectF part = naturalSize.isEmpty() ? QRectF{} : whole & boundingRect();
    part.setWidth(part.width() * FillAmount());
    Drawing<PictureItem>().Show({sprite, OpaqueColor(), whole, part, detail});
}

} // namespace Quillby
