#pragma once

// Drawing with the software renderer's painter, from the nodes that paint for themselves.

#include <QPainter>
#include <QSGRenderNode>

namespace Quillby::SoftwarePainter {

/// The window's painter, clipped to what `node` is to draw and faded as the node is.
QPainter& Begin(QQuickWindow& window, const QSGRenderNode& node, const QSGRenderNode::RenderState& state);

/// Draws `part` of `image` with its corner at `corner`, in window pixels, inside `clip`. The painter copies under one
/// rectangle at a time in a single pass, while under a region it hands the rows out to other threads, which costs more
/// than the copying itself. Leaves the painter without a transform.
void Copy(QPainter& painter, const QRegion& clip, QPoint corner, const QImage& image, const QRectF& part);

} // namespace Quillby::SoftwarePainter
