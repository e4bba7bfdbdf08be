/*
 * Helpers that draw images in window pixels with as little sampling as possible. Sample draws
 * through a transform, Copy puts pixels down unscaled, and Drawn paints into a new image.
 * Resampling joins the three: while Steadiness reports an unchanged scale and turn, it samples
 * once into a kept image and copies that on later frames.
 */
#include "engine/ui/SoftwarePainter.h"

#include <QQuickWindow>

namespace Quillby::SoftwarePainter {
namespace {

/// Past this, a region is rather drawn under as a whole.
constexpr int MOST_RECTANGLES = 32;
/// The painter keeps a fill of fewer rows than half as many again to itself.
constexpr int BAND_ROWS = 64;
/// Moves that differ by less than this, in pixels, sample alike.
constexpr qreal SAME_OFFSET = 1e-3;

} // namespace

QPainter& Begin(QQuickWindow& window, const QSGRenderNode& node, const QSGRenderNode::RenderState& state)
{
    auto& painter = *static_cast<QPainter*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
    painter.setClipRegion(*state.clipRegion());
    painter.setOpacity(node.inheritedOpacity());
    return painter;
}

QImage Drawn(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Shares the pixels of `image` without owning them, so `image` must outlive it and must not be
    // reallocated while `draw` runs.
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    QPainter painter(&canvas);
    draw(painter);
    return image;
}

QTransform LinearPart(const QTransform& transform)
{
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
}

bool IsNear(const QTransform& one, const QTransform& other)
{
    constexpr qreal SAME = 1e-4;
    const auto near = [](qreal a, qreal b) {
        // The tolerance grows with the values but does not shrink below that for 1, so that
        // entries near zero can still match.
        return std::abs(a - b) <= SAME * std::max({std::abs(a), std::abs(b), 1.0});
    };
    return near(one.m11(), other.m11()) && near(one.m12(), other.m12()) && near(one.m21(), other.m21()) &&
           near(one.m22(), other.m22());
}

bool Steadiness::Holds(const QTransform& toWindow)
{
    const QTransform linear = LinearPart(toWindow);
    const bool holds = !last || IsNear(linear, *last);
    // Stored whatever the outcome, so each call compares with the one before it. A slow drift can
    // therefore pass as steady, and Resampling also compares with the transform it kept.
    last = linear;
    return holds && toWindow.isAffine();
}

void Copy(QPainter& painter, const QRegion& clip, QPoint corner, const QImage& image, const QRectF& part)
{
    // `corner` and the clip are in window pixels, so no earlier transform may apply to them.
    painter.setTransform({});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF target(corner, part.size());
    const QRegion shown = clip & target.toAlignedRect();
    if (shown.rectCount() > MOST_RECTANGLES) {
        painter.setClipRegion(shown);
        painter.drawImage(target, image, part);
        return;
    }
    for (const QRect& rectangle : shown) {
        // Each clip replaces the one before, and the painter is left with the last.
        painter.setClipRect(rectangle);
        painter.drawImage(target, image, part);
    }
}

void Sample(QPainter& painter, const QRegion& clip, const QTransform& toWindow, const QImage& image,
            const QRectF& target, const QRectF& part)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRegion shown = clip & toWindow.mapRect(target).toAlignedRect();
    const auto draw = [&](const auto& within) {
        // A clip is read through the current transform, and `within` is in window pixels, so the
        // transform is cleared first and set only for the drawing.
        painter.setTransform({});
        if constexpr (std::is_same_v<std::decay_t<decltype(within)>, QRegion>)
            painter.setClipRegion(within);
        else
            painter.setClipRect(within);
        painter.setTransform(toWindow);
        painter.drawImage(target, image, part);
    };
    if (shown.rectCount() > MOST_RECTANGLES)
        return draw(shown);
    for (const QRect& rectangle : shown) {
        // The bottom row is inclusive: 150 rows are drawn as bands of 64, 64 and 22.
        for (int top = rectangle.top(); top <= rectangle.bottom(); top += BAND_ROWS)
            draw(QRect(rectangle.left(), top, rectangle.width(), std::min(BAND_ROWS, rectangle.bottom() + 1 - top)));
    }
}

void Resampling::Draw(QPainter& painter, const QRegion& clip, const QTransform& toWindow, const Source& source,
                      const QRectF& target, const QRectF& part, bool mayKeep)
{
    const QTransform linear = LinearPart(toWindow);
    const QRectF area = linear.mapRect(target);
    // The kept image is sampled on the same grid as the window, so that copying it gives the very same pixels: it is
    // kept for the move's fraction of a pixel, and has a pixel to spare around the sampling.
    const QPointF move(toWindow.dx(), toWindow.dy());
    // For an area starting at 0, a move of 100.3 gives corner 99 and offset 1.3. A move of 105.3
    // gives the same offset, so the kept image still serves; 100.5 gives 1.5 and needs a new
    // sampling.
    const QPoint corner(qFloor(area.x() + move.x()) - 1, qFloor(area.y() + move.y()) - 1);
    const QPointF offset = move - corner;
    // Asked on every call, before any branch, so that the comparison is with the last drawing.
    const bool holds = steadiness.Holds(toWindow);
    const std::tuple<qint64, QRectF, QRectF> wanted{source.key, target, part};
    const bool isKeptFor = !kept.isNull() && IsNear(linear, keptWith) && keptFrom == wanted &&
                           (offset - keptOffset).manhattanLength() < SAME_OFFSET && toWindow.isAffine();
    // A kept sampling that still fits is copied even if `mayKeep` has become false. Otherwise the
    // old one is dropped, which also makes IsKept false.
    if (!isKeptFor && (!holds || !mayKeep || area.isEmpty())) {
        kept = {};
        Sample(painter, clip, toWindow, source.image(), target, part);
        return;
    }
    if (!isKeptFor) {
        // The offset already holds the spare pixel at the left and top; the 1 adds it at the right
        // and bottom. An area 50 wide from 0 with offset 1.3 needs 53.
        const QSize size(qCeil(area.right() + offset.x()) + 1, qCeil(area.bottom() + offset.y()) + 1);
        const QTransform toKept = linear * QTransform::fromTranslate(offset.x(), offset.y());
        kept =
            Drawn(size, [&](QPainter& into) { Sample(into, QRect({}, size), toKept, source.image(), target, part); });
        keptWith = linear;
        keptFrom = wanted;
        keptOffset = offset;
    }
    // This path does not call `source.image` when the kept sampling still fits.
    Copy(painter, clip, corner, kept, kept.rect());
}

} // namespace Quillby::SoftwarePainter
