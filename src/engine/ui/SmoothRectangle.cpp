#include "engine/ui/SmoothRectangle.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace Quillby {
namespace {

class PaintedNode : public QSGRenderNode {
public:
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        painter->setClipRegion(*state->clipRegion());
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(outline);
        painter->setBrush(fill.color().alpha() == 0 ? Qt::NoBrush : fill);
        // The pen straddles its path, and the border belongs inside the rectangle.
        const qreal inset = outline.style() == Qt::NoPen ? 0 : outline.widthF() / 2;
        const qreal curve = std::min({radius, bounds.width() / 2, bounds.height() / 2}) - inset;
        painter->drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), curve, curve);
    }

    QQuickWindow* window = nullptr;
    QRectF bounds;
    qreal radius = 0;
    QBrush fill;
    QPen outline;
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
    node->bounds = boundingRect();
    node->radius = radius();
    node->fill = Fill();
    node->outline = border()->isValid() ? QPen(border()->color(), border()->width()) : QPen(Qt::NoPen);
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
