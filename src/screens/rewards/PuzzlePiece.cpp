/*
 * Cuts one jigsaw piece out of the whole picture and gives it to the scene graph as an image. A
 * change of look or size raises lookChanged, which marks the piece stale and asks for a frame;
 * updatePaintNode then paints fill, picture and edge inside the outline. The geometry is laid out
 * around the puzzle's centre and scaled to the item at the end.
 */
#include "screens/rewards/PuzzlePiece.h"

#include "engine/animation/SpriteNode.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Rasteriser.h"
#include "engine/ui/SoftwarePainter.h"

#include <QPainterPath>

namespace Quillby {

namespace {

// Shapes are laid out in a square of this side, which is large enough for curves to survive the cutting.
constexpr qreal SIDE = 1000;
constexpr qreal HALF = SIDE / 2;
constexpr qreal EDGE_WIDTH = 9;
// Both the index of the middle piece and the number of corners, so `count > MIDDLE` means that
// there is a middle.
constexpr int MIDDLE = 4;

QPainterPath Disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

/// About the puzzle's centre. Each corner is the top left one turned: a knob into its neighbour and a socket for the
/// other's.
QPainterPath Outline(int place, int count)
{
    const QPainterPath middle = Disc({}, 170);
    if (place == MIDDLE)
        return middle;
    // The knob sits halfway along the shared edge, which runs from 0 to 500, or from the middle's
    // rim at 170: (170 + 500) / 2 = 335.
    const qreal along = count > MIDDLE ? 335 : 250;
    QPainterPath board;
    // Inset by 9, so that the edge, of which 4.5 lies outside the outline, stays within the
    // square.
    board.addRoundedRect(-HALF + EDGE_WIDTH, -HALF + EDGE_WIDTH, SIDE - 2 * EDGE_WIDTH, SIDE - 2 * EDGE_WIDTH, 56, 56);
    QPainterPath corner;
    corner.addRect(-HALF, -HALF, HALF, HALF);
    const QPainterPath knob = Disc({48, -along}, 66);
    // Turned by -90 degrees, the knob lands where the bottom left piece has its own, at (-250,
    // -48) for four pieces.
    corner = (corner & board) + knob - QTransform{}.rotate(-90).map(knob);
    // Places go in reading order but the turns go clockwise, so the bottom left, place 2, needs
    // 270 and the bottom right 180.
    constexpr std::array TURNS{0, 90, 270, 180};
    return QTransform{}.rotate(TURNS.at(place)).map(count > MIDDLE ? corner - middle : corner);
}

} // namespace

PuzzlePiece::PuzzlePiece(QQuickItem* parent) : SceneObject(parent)
{
    setFlag(ItemHasContents);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, signal, this, &PuzzlePiece::lookChanged);
    connect(this, &PuzzlePiece::lookChanged, this, [this] {
        isStale = true;
        update();
    });
}

void PuzzlePiece::SetSprite(const Sprite& value)
{
    sprite = value;
    Q_EMIT lookChanged();
}

QSGNode* PuzzlePiece::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    // An empty item stays stale and is drawn once it has a size. A missing node forces a drawing
    // even when nothing has changed.
    if (size().isEmpty() || (oldNode && !isStale))
        return oldNode;
    isStale = false;

    // Clamped because TURNS.at would throw on a place outside its range.
    const QPainterPath outline = Outline(std::clamp(place, 0, MIDDLE), count);
    const qreal pixels = width() / SIDE * Camera::PixelsPerUnit();
    const QRectF bounds = outline.boundingRect().adjusted(-EDGE_WIDTH, -EDGE_WIDTH, EDGE_WIDTH, EDGE_WIDTH);
    const QImage image = SoftwarePainter::Drawn((bounds.size() * pixels).toSize(), [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(pixels, pixels);
        painter.translate(-bounds.topLeft());
        painter.fillPath(outline, color);
        if (const QSizeF natural = Rasteriser::NaturalSize(sprite); !natural.isEmpty()) {
            // The picture covers the whole square, centred, so that neighbouring pieces match: one
            // of 400 by 200 becomes 2000 by 1000, and 500 is lost at either side.
            QRectF area{{}, natural.scaled(SIDE, SIDE, Qt::KeepAspectRatioByExpanding)};
            area.moveCenter({});
            painter.setClipPath(outline);
            painter.drawImage(area, Rasteriser::Draw(sprite, (area.size() * pixels).toSize()));
            // Otherwise the clip would cut off the outer half of the edge.
            painter.setClipping(false);
        }
        painter.strokePath(outline, QPen{edgeColor, EDGE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    });

    auto* node = oldNode ? static_cast<SpriteNode*>(oldNode) : new SpriteNode;
    node->SetImage(*window(), image, bounds.translated(HALF, HALF));
    node->Place(QTransform::fromScale(width() / SIDE, height() / SIDE), 1);
    return node;
}

} // namespace Quillby
