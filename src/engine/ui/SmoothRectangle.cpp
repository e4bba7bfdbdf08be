#include "engine/ui/SmoothRectangle.h"

#include "engine/base/Format.h"
#include "engine/ui/ImageCache.h"
#include "engine/ui/SoftwarePainter.h"

#include <QQuickWindow>

namespace Quillby {
namespace {

/// Transparent pixels around a drawn rectangle, so that its edges stay smooth when the image is turned.
constexpr int MARGIN = 1;
/// Larger rectangles are painted afresh at every frame rather than kept.
constexpr qreal LONGEST_KEPT_SIDE = 2048;

/// Tells apart fills that paint differently.
QString KeyOf(const QBrush& fill)
{
    const QGradient* gradient = fill.gradient();
    if (!gradient)
        return QString::number(fill.color().rgba(), 16);
    const auto* ramp = static_cast<const QLinearGradient*>(gradient);
    QString key = Format("{} {}", ramp->finalStop().x(), ramp->finalStop().y());
    for (const auto& [at, colour] : gradient->stops())
        key += Format(" {}:{}", at, QString::number(colour.rgba(), 16));
    return key;
}

/// The scale of a turned rectangle, which the renderer keeps in single precision, wavers from one frame to the next.
bool IsNear(QSizeF scale, QSizeF other)
{
    constexpr qreal SAME = 1e-4;
    return std::abs(scale.width() - other.width()) <= SAME * other.width() &&
           std::abs(scale.height() - other.height()) <= SAME * other.height();
}

/// Whether an image drawn through `toWindow` lands within half a pixel of where it would if it were only moved.
bool IsCopied(const QTransform& toWindow, QSize image)
{
    return toWindow.type() <= QTransform::TxScale && std::abs(toWindow.m11() - 1) * image.width() < 0.5 &&
           std::abs(toWindow.m22() - 1) * image.height() < 0.5;
}

/// Painting a rounded path is slow on the software renderer, and most rectangles look the same from one frame to the
/// next, so each is drawn once into an image at the size that it has on the screen, and that image is shown.
class PaintedNode : public QSGRenderNode {
public:
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override
    {
        QPainter* painter = &SoftwarePainter::Begin(*window, *this, *state);

        const QTransform toWindow = matrix()->toTransform();
        const QSizeF pixelsPerUnit(std::hypot(toWindow.m11(), toWindow.m12()),
                                   std::hypot(toWindow.m21(), toWindow.m22()));
        const QSizeF pixels(bounds.width() * pixelsPerUnit.width(), bounds.height() * pixelsPerUnit.height());
        if (pixels.isEmpty() || std::max(pixels.width(), pixels.height()) > LONGEST_KEPT_SIDE) {
            painter->setTransform(toWindow);
            Paint(*painter);
            return;
        }

        if (image.isNull() || !IsNear(drawnAt, pixelsPerUnit)) {
            image = Image(pixelsPerUnit);
            drawnAt = pixelsPerUnit;
        }
        const QTransform toItem = QTransform::fromTranslate(-MARGIN, -MARGIN) *
                                  QTransform::fromScale(1 / drawnAt.width(), 1 / drawnAt.height()) *
                                  QTransform::fromTranslate(bounds.x(), bounds.y()) * toWindow;
        if (IsCopied(toItem, image.size())) {
            // On whole pixels, where the image is copied rather than sampled, as pictures are.
            SoftwarePainter::Copy(*painter, *state->clipRegion(), QPoint(qRound(toItem.dx()), qRound(toItem.dy())),
                                  image, image.rect());
            return;
        }
        painter->setTransform(toItem);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(0, 0, image);
    }

    /// Takes what is to be drawn, in the item's own units.
    void Set(const QRectF& rectangle, qreal curve, const QBrush& brush, const QPen& pen)
    {
        const QString look =
            Format("{} {} {} {} {} {}", rectangle.width(), rectangle.height(), curve, KeyOf(brush),
                   QString::number(pen.color().rgba(), 16), pen.style() == Qt::NoPen ? 0 : pen.widthF());
        bounds = rectangle;
        radius = curve;
        fill = brush;
        outline = pen;
        if (std::exchange(key, look) != look)
            image = {};
    }

    QQuickWindow* window = nullptr;

private:
    void Paint(QPainter& painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(outline);
        painter.setBrush(fill.color().alpha() == 0 ? Qt::NoBrush : fill);
        // The pen straddles its path, and the border belongs inside the rectangle.
        const qreal inset = outline.style() == Qt::NoPen ? 0 : outline.widthF() / 2;
        const qreal curve = std::min({radius, bounds.width() / 2, bounds.height() / 2}) - inset;
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), curve, curve);
    }

    QImage Image(QSizeF pixelsPerUnit) const
    {
        static ImageCache cache;
        const QString wanted = Format("{:.3f} {:.3f} {}", pixelsPerUnit.width(), pixelsPerUnit.height(), key);
        if (QImage cached = cache.Find(wanted); !cached.isNull())
            return cached;
        const QSize size(qCeil(bounds.width() * pixelsPerUnit.width()) + 2 * MARGIN,
                         qCeil(bounds.height() * pixelsPerUnit.height()) + 2 * MARGIN);
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.translate(MARGIN, MARGIN);
        painter.scale(pixelsPerUnit.width(), pixelsPerUnit.height());
        painter.translate(-bounds.topLeft());
        Paint(painter);
        painter.end();
        cache.Add(wanted, drawn);
        return drawn;
    }

    QRectF bounds;
    qreal radius = 0;
    QBrush fill;
    QPen outline;
    QString key;
    QImage image;
    QSizeF drawnAt;
};

} // namespace

SmoothRectangle::SmoothRectangle(QQuickItem* parent) : QQuickRectangle(parent)
{
    // Made on first use, which must not be while rendering.
    border();
}

QSGNode* SmoothRectangle::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data)
{
    const bool isPainted = radius() > 0 && !size().isEmpty() &&
                           window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (previous && isPainted != (previous->type() == QSGNode::RenderNodeType))
        delete std::exchange(previous, nullptr);
    if (!isPainted)
        return QQuickRectangle::updatePaintNode(previous, data);

    auto* node = previous ? static_cast<PaintedNode*>(previous) : new PaintedNode;
    node->window = window();
    node->Set(boundingRect(), radius(), Fill(),
              border()->isValid() ? QPen(border()->color(), border()->width()) : QPen(Qt::NoPen));
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

QBrush SmoothRectangle::Fill() const
{
    const auto* authored = qobject_cast<QQuickGradient*>(gradient().toQObject());
    if (!authored)
        return color();
    QLinearGradient ramp{
        {0, 0}, authored->orientation() == QQuickGradient::Vertical ? QPointF(0, height()) : QPointF(width(), 0)};
    ramp.setStops(authored->gradientStops());
    return ramp;
}

} // namespace Quillby
