/*
 * Shows two resting pages and, while a paper curls, that paper folded between them. DealPages
 * decides which page goes into which holder, from the curled paper if there is one and from the
 * current paper if not. Fold then works out the geometry from the progress and the item's size
 * alone, so it is run again whenever either changes.
 */
#include "engine/ui/PageCurlBook.h"

#include "engine/animation/SpriteNode.h"

#include <QPainter>

namespace Quillby {

namespace {

/// How far the corner rises in mid-turn, as a share of the page's width. Above a half it would tear from the spine.
constexpr qreal CORNER_LIFT = 0.3;
constexpr qreal SHADE_WIDTH = 0.22;

/// A band that runs through its colours from left to right, and turns about the middle of its left edge.
class Shade : public QQuickItem {
public:
    Shade(QQuickItem* parent, const QGradientStops& stops)
        : QQuickItem(parent), strip(128, 1, QImage::Format_ARGB32_Premultiplied)
    {
        QLinearGradient gradient{0, 0, static_cast<qreal>(strip.width()), 0};
        gradient.setStops(stops);
        strip.fill(Qt::transparent);
        QPainter{&strip}.fillRect(strip.rect(), gradient);
        setFlag(ItemHasContents);
        setTransformOrigin(Left);
        // Pages are parented in later and would cover the shade if it had the same z.
        setZ(1);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) override
    {
        auto* node = oldNode ? static_cast<SpriteNode*>(oldNode) : new SpriteNode;
        if (!node->HasImage())
            node->SetImage(*window(), strip, strip.rect());
        node->Place(QTransform::fromScale(width() / strip.width(), height()), 1);
        return node;
    }

private:
    QImage strip;
};

QColor Dark(int alpha)
{
    return {40, 25, 55, alpha};
}

QColor Light(int alpha)
{
    return {255, 255, 255, alpha};
}

} // namespace

// Items are parented to ones made before them, so the order of the members in the header matters.
// spineSide is the last of the book's own children and so draws over both resting pages.
PageCurlBook::PageCurlBook(QQuickItem* parent)
    : SceneObject(parent), leftPage(new QQuickItem{this}), rightPage(new QQuickItem{this}),
      foldShadow(new Shade{rightPage, {{0, Dark(130)}, {0.35, Dark(55)}, {1, Dark(0)}}}),
      spineSide(new QQuickItem{this}), turningFront(new QQuickItem{spineSide}), flap(new QQuickItem{turningFront}),
      flapShade(new Shade{flap, {{0, Dark(95)}, {0.16, Dark(10)}, {0.38, Light(120)}, {1, Light(0)}}})
{
    spineSide->setClip(true);
    // The software renderer lets an opaque item hide all that is behind it, even where a slanted clip cuts it away.
    spineSide->setOpacity(0.999);
    spineSide->setTransformOrigin(Right);
    turningFront->setTransformOrigin(TopLeft);
    flap->setClip(true);
    flap->setTransformOrigin(BottomLeft);
    flap->setZ(1);
    DealPages();
}

void PageCurlBook::SetPapers(std::vector<Paper> newPapers)
{
    papers = std::move(newPapers);
    // This needs the new count, and no paper may be curled when the pages are dealt below. Without
    // papers the range is 0 to -1 and nothing can be flipped.
    SetFlippablePapers(0, PaperCount() - 1);
    curledPaper.reset();
    SetCurrentPaper(0);
}

void PageCurlBook::SetFlippablePapers(int first, int last)
{
    firstFlippable = std::max(first, 0);
    lastFlippable = std::min(last, PaperCount() - 1);
}

void PageCurlBook::SetCurrentPaper(int paper)
{
    currentPaper = std::clamp(paper, 0, PaperCount());
    DealPages();
    Q_EMIT changed();
}

void PageCurlBook::Curl(int paper, float progress)
{
    curl = progress;
    // Only a change of paper deals the pages anew; further calls for the same one just move the
    // fold.
    if (std::exchange(curledPaper, paper) != paper)
        DealPages();
    Fold();
}

void PageCurlBook::LayFlat()
{
    curledPaper.reset();
    DealPages();
}

void PageCurlBook::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SceneObject::geometryChange(newGeometry, oldGeometry);
    for (QQuickItem* page : {leftPage, rightPage, turningFront, flap})
        page->setSize(size());
    leftPage->setX(-width());
    Fold();
}

void PageCurlBook::DealPages()
{
    const auto deal = [](SceneObject* page, QQuickItem* place) {
        if (!page)
            return;
        if (place)
            page->setParentItem(place);
        page->SetActive(place != nullptr);
    };
    // With paper 2 current, the back of 1 lies on the left and the front of 2 on the right; while
    // 2 curls, the front of 3 shows on the right. An index outside the papers matches none and
    // leaves that side empty.
    const int left = curledPaper.value_or(currentPaper) - 1;
    const int right = curledPaper ? *curledPaper + 1 : currentPaper;
    for (int index = 0; index < PaperCount(); ++index) {
        const bool isTurning = curledPaper == index;
        deal(papers[index].front, isTurning ? turningFront : index == right ? rightPage : nullptr);
        deal(papers[index].back, isTurning ? flap : index == left ? leftPage : nullptr);
    }
    rightPage->setClip(curledPaper.has_value());
    foldShadow->setVisible(curledPaper.has_value());
    spineSide->setVisible(curledPaper.has_value());
}

void PageCurlBook::Fold()
{
    // The paper is folded along the line halfway between its bottom corner's place of rest and where that corner is.
    const qreal progress = std::clamp(curl, 0.001F, 1.F);
    const qreal arc = 4 * progress * (1 - progress);
    const QPointF rest{width(), height()};
    // On a page of 100 by 150 at progress 0.5, the corner is at (0, 120), the fold passes through
    // (50, 135) and the angle is about 16.7 degrees.
    const QPointF corner{width() * (1 - 2 * progress), height() - CORNER_LIFT * width() * arc};
    const QPointF fold = (rest + corner) / 2;
    // At progress 0 both differences would be 0 and the direction lost, hence the lower clamp.
    const qreal angle = qRadiansToDegrees(std::atan2(rest.y() - corner.y(), rest.x() - corner.x()));
    const qreal reach = std::hypot(width(), height());

    spineSide->setSize({2 * reach, 2 * reach});
    spineSide->setPosition(fold - QPointF{2 * reach, reach});
    spineSide->setRotation(angle);
    // This is the book's origin as seen from the turned spineSide, so the front keeps still while
    // the clip sweeps over it.
    turningFront->setPosition(QPointF{2 * reach, reach} - QTransform{}.rotate(-angle).map(fold));
    turningFront->setRotation(-angle);
    flap->setPosition(corner - QPointF{0, height()});
    // Folding a sheet along a line turns its back by twice the line's angle.
    flap->setRotation(2 * angle);

    const auto lay = [&](QQuickItem* shade, QPointF from, qreal heading) {
        // The shade widens over the first third of the turn and fades over the last fifth: at
        // progress 0.9 its opacity is 0.5.
        shade->setSize({width() * SHADE_WIDTH * std::min(progress * 3, 1.), 2 * reach});
        shade->setPosition(from - QPointF{0, reach});
        shade->setRotation(heading);
        shade->setOpacity(std::min((1 - progress) * 5, 1.));
        shade->update();
    };
    lay(foldShadow, fold, angle);
    // The back is mirrored: a fold at x = 75 on a page 100 wide is at 25 on the flap.
    lay(flapShade, {width() - fold.x(), fold.y()}, 180 - angle);
}

} // namespace Quillby
