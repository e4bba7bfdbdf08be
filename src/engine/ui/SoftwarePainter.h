#pragma once

// Drawing with the software renderer's painter, from the nodes that paint for themselves.

#include <QPainter>
#include <QSGRenderNode>

#include <functional>

namespace Quillby::SoftwarePainter {

/// The window's painter, clipped to what `node` is to draw and faded as the node is.
QPainter& Begin(QQuickWindow& window, const QSGRenderNode& node, const QSGRenderNode::RenderState& state);

/// A clear image of that size, as `draw` paints it. A painter made on an image leaves the image its paint engine, with
/// the buffers that the drawing grew, for as long as the image lives; this one paints the same pixels through a
/// stand-in, and the engine goes with that.
QImage Drawn(QSize size, const std::function<void(QPainter&)>& draw);

/// The scale and turn of a transform, without its move.
QTransform LinearPart(const QTransform& transform);
/// Whether two linear parts are the same, up to the wavering of the single precision in which the renderer keeps them.
bool IsNear(const QTransform& one, const QTransform& other);

/// Tells whether what a node is drawn through stays as it was, as it does unless the node is being scaled or turned.
class Steadiness {
public:
    /// Takes the transform of this frame. Holds too on the first, and never for a transform with perspective.
    bool Holds(const QTransform& toWindow);

private:
    std::optional<QTransform> last;
};

/// Draws an image that shows through a scale or a turn: sampled once into an image of its own for as long as neither
/// changes, and copied from then on, which is many times cheaper than sampling it at every frame.
class Resampling {
public:
    /// The image, and what tells it apart from others given in its place.
    struct Source {
        std::function<const QImage&()> image;
        qint64 key = 0;
    };

    /// Draws `part` of the image, which shows at `target` through `toWindow`, inside `clip`. Keeps a sampling where
    /// `mayKeep` allows it and the transform has kept still since the last time; otherwise the image is sampled.
    void Draw(QPainter& painter, const QRegion& clip, const QTransform& toWindow, const Source& source,
              const QRectF& target, const QRectF& part, bool mayKeep);
    /// Whether the last drawing came from a kept sampling.
    bool IsKept() const { return !kept.isNull(); }
    void Drop() { kept = {}; }

private:
    Steadiness steadiness;
    QImage kept;
    QTransform keptWith;
    QPointF keptOffset;
    std::tuple<qint64, QRectF, QRectF> keptFrom;
};

/// Draws `part` of `image` with its corner at `corner`, in window pixels, inside `clip`. The painter copies under one
/// rectangle at a time in a single pass, while under a region it hands the rows out to other threads, which costs more
/// than the copying itself. Leaves the painter without a transform.
void Copy(QPainter& painter, const QRegion& clip, QPoint corner, const QImage& image, const QRectF& part);

/// Draws `image` through `toWindow`, sampling it smoothly, inside `clip`. The painter hands a fill of more than a few
/// rows out to other threads, which for a picture of a few hundred pixels costs more than the drawing, so it is given
/// bands of rows one at a time.
void Sample(QPainter& painter, const QRegion& clip, const QTransform& toWindow, const QImage& image,
            const QRectF& target, const QRectF& part);

} // namespace Quillby::SoftwarePainter
