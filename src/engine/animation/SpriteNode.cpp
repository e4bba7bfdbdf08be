#include "engine/animation/SpriteNode.h"

#include "engine/ui/SoftwarePainter.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Quillby {
namespace {

/// A kept sampling costs memory, so none is kept of a sprite that shows larger than this.
constexpr qreal LONGEST_KEPT_SIDE = 512;

/// Draws the sprite with the software renderer. A sprite is mostly drawn a little smaller than its image, and often
/// mirrored, so it is sampled; while it keeps its scale and turn, as the still pieces of a figure do, it is copied from
/// a sampling kept for them.
///
/// The samplings need no overall budget, unlike the rounded rectangles' shared images, which outlive what shows them
/// and are swept past one. A sampling is held by its node alone and goes with it (a new image makes a new node), and is
/// at most LONGEST_KEPT_SIDE a side. The sprites that come in numbers are a figure's pieces, which are rasterised for
/// at least the size at which they show, so their samplings are about as large as the images that their nodes hold
/// anyway: what the samplings take grows only with what the scene draws.
class SampledNode : public QSGRenderNode {
public:
    SampledNode(QQuickWindow& window, const QImage& image, const QRectF& area)
        : window(window), image(image), area(area)
    {
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }

    void render(const RenderState* state) override
    {
        QPainter& painter = SoftwarePainter::Begin(window, *this, *state);
        const QTransform toWindow = matrix()->toTransform();
        const QRectF shown = SoftwarePainter::LinearPart(toWindow).mapRect(area);
        sampling.Draw(painter, *state->clipRegion(), toWindow,
                      {[this]() -> const QImage& { return image; }, image.cacheKey()}, area, image.rect(),
                      std::max(shown.width(), shown.height()) <= LONGEST_KEPT_SIDE);
    }

private:
    QQuickWindow& window;
    QImage image;
    QRectF area;
    SoftwarePainter::Resampling sampling;
};

} // namespace

SpriteNode::SpriteNode() : fader(new QSGOpacityNode)
{
    appendChildNode(fader);
}

bool SpriteNode::Shows(const QImage& image) const
{
    return imageKey == image.cacheKey();
}

void SpriteNode::SetImage(QQuickWindow& window, const QImage& image, const QRectF& area)
{
    delete picture;
    imageKey = image.cacheKey();
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        picture = new SampledNode(window, image, area);
        fader->appendChildNode(picture);
        return;
    }
    auto* textured = window.createImageNode();
    textured->setTexture(window.createTextureFromImage(image));
    textured->setOwnsTexture(true);
    textured->setFiltering(QSGTexture::Linear);
    textured->setSourceRect(image.rect());
    textured->setRect(area);
    picture = textured;
    fader->appendChildNode(picture);
}

void SpriteNode::Place(const QTransform& transform, qreal opacity)
{
    fader->setOpacity(opacity);
    if (const QMatrix4x4 wanted{transform}; opacity > 0 && wanted != matrix())
        setMatrix(wanted);
}

} // namespace Quillby
