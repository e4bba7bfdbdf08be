#include "engine/ui/Picture.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rasteriser.h"
#include "engine/ui/SoftwarePainter.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Quillby {
namespace {

constexpr qreal LONGEST_TURNED_SIDE = 512;

/// Shows an image in the window. Where the image has the size that it has on the screen, as it has unless something
/// scales it, it is copied there on whole pixels, which is many times cheaper than sampling it.
class PictureNode : public QSGRenderNode {
public:
    RenderingFlags flags() const override
    {
        return image.HasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
    }
    QRectF rect() const override { return target; }

    void render(const RenderState* state) override
    {
        QPainter* painter = &SoftwarePainter::Begin(*window, *this, *state);
        const QRegion& clip = *state->clipRegion();
        const QTransform toWindow = matrix()->toTransform();
        if (const auto corner = CopiedAt(toWindow)) {
            // Where the whole image is copied to whole pixels, each piece is copied as its part would be.
            const QPoint from = source.topLeft().toPoint();
            for (const SparseImage::Piece& piece : image.Pieces()) {
                const QRectF inImage = source & QRectF(piece.at, piece.image.size());
                if (!inImage.isEmpty()) {
                    SoftwarePainter::Copy(*painter, clip, *corner + inImage.topLeft().toPoint() - from, piece.image,
                                          inImage.translated(-piece.at));
                }
            }
            whole = {};
            turned.Drop();
            return;
        }
        // A turned picture is sampled once, for as long as it keeps still, and copied from then on. A copy costs
        // memory, so only a small one is kept, and none for a picture that is only scaled or mirrored.
        const QRectF area = SoftwarePainter::LinearPart(toWindow).mapRect(target);
        const bool mayKeep =
            toWindow.type() > QTransform::TxScale && std::max(area.width(), area.height()) <= LONGEST_TURNED_SIDE;
        turned.Draw(*painter, clip, toWindow, {[this]() -> const QImage& { return Whole(); }, image.CacheKey()}, target,
                    source, mayKeep);
        if (turned.IsKept())
            whole = {};
    }

    QQuickWindow* window = nullptr;
    SparseImage image;
    /// In the item, and in the image.
    QRectF target;
    QRectF source;

private:
    /// The whole image, which a picture that is scaled or turned is sampled from. Pieces sampled one by one would
    /// leave a pixel out here and there along their edges.
    const QImage& Whole()
    {
        if (whole.isNull() || wholeFrom != image.CacheKey()) {
            whole = image.Whole();
            wholeFrom = image.CacheKey();
        }
        return whole;
    }

    /// Where the image can be copied to, if it can.
    std::optional<QPoint> CopiedAt(const QTransform& toWindow) const
    {
        if (toWindow.type() > QTransform::TxScale || toWindow.m11() <= 0 || toWindow.m22() <= 0)
            return {};
        const QRectF onScreen = toWindow.mapRect(target);
        if (std::abs(onScreen.width() - source.width()) > 1 || std::abs(onScreen.height() - source.height()) > 1)
            return {};
        const QPoint corner(qRound(onScreen.x()), qRound(onScreen.y()));
        // The renderer draws nothing behind the whole pixels that an opaque image covers.
        const QRect covered(qCeil(onScreen.left()), qCeil(onScreen.top()),
                            qFloor(onScreen.right()) - qCeil(onScreen.left()),
                            qFloor(onScreen.bottom()) - qCeil(onScreen.top()));
        if (!image.HasAlphaChannel() && !QRectF(corner, source.size()).contains(covered.toRectF()))
            return {};
        return corner;
    }

    /// Made from the pieces of `image` while the picture is sampled.
    QImage whole;
    qint64 wholeFrom = 0;
    SoftwarePainter::Resampling turned;
};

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
        const QSize pixels = (look.whole.size() * Camera::PixelsPerUnit() * look.detail).toSize();
        const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        if (look.part.isEmpty() || pixels.isEmpty())
            return Clear(previous);
        // The software renderer draws the pieces of a picture that show, and the hardware one a texture of it all.
        if (software) {
            const SparseImage wanted = Rasteriser::DrawSparse(look.sprite, pixels, look.tint);
            if (wanted.IsNull())
                return Clear(previous);
            auto* node = previous ? static_cast<PictureNode*>(previous) : new PictureNode;
            node->window = window();
            node->image = wanted;
            node->source = Source(wanted.Size());
            node->target = look.part;
            node->markDirty(QSGNode::DirtyMaterial);
            return node;
        }

        const QImage wanted = Rasteriser::Draw(look.sprite, pixels, look.tint);
        if (wanted.isNull())
            return Clear(previous);
        auto* node = static_cast<QSGImageNode*>(previous);
        if (!node || wanted.cacheKey() != image.cacheKey()) {
            delete node;
            image = wanted;
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(image));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        node->setSourceRect(Source(wanted.size()));
        node->setRect(look.part);
        return node;
    }

private:
    QSGNode* Clear(QSGNode* previous)
    {
        delete previous;
        image = {};
        return nullptr;
    }

    /// The part that shows, in the pixels of an image of the whole picture.
    QRectF Source(QSize pixels) const
    {
        const auto toPixels =
            QTransform::fromScale(pixels.width() / look.whole.width(), pixels.height() / look.whole.height());
        return toPixels.mapRect(look.part.translated(-look.whole.topLeft()));
    }

    Look look;
    /// What the texture of a hardware-rendered node holds.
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
