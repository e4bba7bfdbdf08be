#include "engine/ui/SmoothRectangle.h"

#include "engine/base/Format.h"
#include "engine/ui/ImageCache.h"
#include "engine/ui/SoftwarePainter.h"

#include <QQuickWindow>

namespace Quillby {
namespace {

/// Transparent pixels around a drawn rectangle, so that its smoothed edges are whole.
constexpr int MARGIN = 1;
/// A larger rectangle, such as a panel, is painted afresh at every frame rather than kept, which would cost memory.
constexpr qreal MOST_KEPT_PIXELS = 512 * 512;
/// How much larger than it shows a rectangle whose scale is changing is drawn, so that one image serves it for a while.
constexpr qreal SCALED_MARGIN = 1.1;
/// Rectangles are cheap to draw again, so few are kept that nothing shows.
constexpr qsizetype SWEEP_AFTER_BYTES = qsizetype{1} << 20;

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

/// Painting a rounded path is slow on the software renderer, and most rectangles look the same from one frame to the
/// next, so each is drawn once into an image as it is to appear on the screen, and that image is copied there.
class PaintedNode : public QSGRenderNode {
public:
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override
    {
        QPainter* painter = &SoftwarePainter::Begin(*window, *this, *state);
        const QTransform toWindow = matrix()->toTransform();
        const QTransform linear = SoftwarePainter::LinearPart(toWindow);
        // One that is being turned is kept at its scale, and turned as it is drawn.
        const bool isSteady = steadiness.Holds(toWindow);
        const QTransform kept = isSteady ? linear
                                         : QTransform::fromScale(std::hypot(linear.m11(), linear.m12()),
                                                                 std::hypot(linear.m21(), linear.m22()));
        if (!toWindow.isAffine() || kept.mapRect(bounds).isEmpty() ||
            kept.mapRect(bounds).width() * kept.mapRect(bounds).height() > MOST_KEPT_PIXELS) {
            image = {};
            painter->setTransform(toWindow);
            Paint(*painter);
            return;
        }
        // One that grows and shrinks, as a button that beckons does, is drawn a little larger once and sampled down.
        if (image.isNull() || (isSteady ? !SoftwarePainter::IsNear(kept, drawnWith) : !Covers(kept))) {
            drawnWith = isSteady ? kept : kept * QTransform::fromScale(SCALED_MARGIN, SCALED_MARGIN);
            image = Image(drawnWith, drawnWith.mapRect(bounds));
        }
        const QRectF area = drawnWith.mapRect(bounds);
        const QTransform fromImage =
            QTransform::fromTranslate(area.x() - MARGIN, area.y() - MARGIN) * drawnWith.inverted() * toWindow;
        if (drawnWith == linear) {
            SoftwarePainter::Copy(*painter, *state->clipRegion(),
                                  QPoint(qRound(fromImage.dx()), qRound(fromImage.dy())), image, image.rect());
            return;
        }
        SoftwarePainter::Sample(*painter, *state->clipRegion(), fromImage, image, image.rect(), image.rect());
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

    /// Drawn through `linear`, which takes the rectangle to `area`.
    QImage Image(const QTransform& linear, const QRectF& area) const
    {
        static ImageCache<QImage> cache(SWEEP_AFTER_BYTES);
        const QString wanted =
            Format("{:.4f} {:.4f} {:.4f} {:.4f} {}", linear.m11(), linear.m12(), linear.m21(), linear.m22(), key);
        if (const std::optional<QImage> cached = cache.Find(wanted))
            return *cached;
        const QImage drawn = SoftwarePainter::Drawn(
            {qCeil(area.width()) + 2 * MARGIN, qCeil(area.height()) + 2 * MARGIN}, [&](QPainter& painter) {
                painter.setTransform(linear * QTransform::fromTranslate(MARGIN - area.x(), MARGIN - area.y()));
                Paint(painter);
            });
        cache.Add(wanted, drawn);
        return drawn;
    }

    /// Whether the image, drawn for a scale that is changing, can be sampled down to `kept`.
    bool Covers(const QTransform& kept) const
    {
        const auto covers = [](qreal drawn, qreal wanted) {
            return drawn >= wanted && drawn <= wanted * SCALED_MARGIN * SCALED_MARGIN;
        };
        return drawnWith.type() <= QTransform::TxScale && covers(drawnWith.m11(), kept.m11()) &&
               covers(drawnWith.m22(), kept.m22());
    }

    QRectF bounds;
    qreal radius = 0;
    QBrush fill;
    QPen outline;
    QString key;
    QImage image;
    QTransform drawnWith;
    SoftwarePainter::Steadiness steadiness;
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
