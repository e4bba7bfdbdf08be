#include "engine/ui/SoftwarePainter.h"

#include <QQuickWindow>

namespace Quillby::SoftwarePainter {
namespace {

/// Past this, a region is rather drawn under as a whole.
constexpr int MOST_RECTANGLES = 32;

} // namespace

QPainter& Begin(QQuickWindow& window, const QSGRenderNode& node, const QSGRenderNode::RenderState& state)
{
    auto& painter = *static_cast<QPainter*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
    painter.setClipRegion(*state.clipRegion());
    painter.setOpacity(node.inheritedOpacity());
    return painter;
}

void Copy(QPainter& painter, const QRegion& clip, QPoint corner, const QImage& image, const QRectF& part)
{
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
        painter.setClipRect(rectangle);
        painter.drawImage(target, image, part);
    }
}

} // namespace Quillby::SoftwarePainter
