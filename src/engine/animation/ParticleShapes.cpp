/*
 * Draws small particle pictures and keeps them for reuse. A shape is outlined in unit coordinates,
 * then scaled, filled and stroked into a square image the first time its colour is asked for.
 * Later requests for the same pair return the stored image without painting.
 */
#include "engine/animation/ParticleShapes.h"

#include "engine/ui/SoftwarePainter.h"

#include <QPainterPath>

#include <numbers>

namespace Quillby::ParticleShapes {

namespace {

constexpr int SIDE = 64;

/// Within the square from (-1, -1) to (1, 1).
QPainterPath Outline(Particles::Shape shape)
{
    QPainterPath path;
    switch (shape) {
    case Particles::Dot: path.addEllipse({0, 0}, 1, 1); break;
    case Particles::Paper: path.addRect(-0.9, -0.5, 1.8, 1); break;
    case Particles::Star:
        path.moveTo(0, -1);
        for (int corner = 1; corner < 10; ++corner) {
            // Even corners are tips and odd ones notches, 36 degrees apart; corner 5 falls at (0,
            // 0.48). The closing call below draws the tenth edge.
            const qreal radius = corner % 2 == 0 ? 1 : 0.48;
            const qreal angle = corner * std::numbers::pi / 5;
            path.lineTo(radius * std::sin(angle), -radius * std::cos(angle));
        }
        break;
    case Particles::Glint:
        path.moveTo(0, -1);
        // With the centre as control point, each side bends inwards between two tips.
        for (const QPointF tip : {QPointF{1, 0}, QPointF{0, 1}, QPointF{-1, 0}, QPointF{0, -1}})
            path.quadTo({0, 0}, tip);
        break;
    case Particles::Heart:
        path.moveTo(0, 0.9);
        // The control points lie outside the square, but the curve itself reaches only to about x
        // = -0.91.
        path.cubicTo(-1.7, -0.2, -0.6, -1.4, 0, -0.45);
        path.cubicTo(0.6, -1.4, 1.7, -0.2, 0, 0.9);
        break;
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage Picture(Particles::Shape shape, const QColor& color)
{
    static QHash<std::pair<int, QRgb>, QImage> pictures;
    // The key includes alpha, so a translucent colour gets its own picture. The reference points
    // into the hash, so nothing may insert into it before the picture is assigned.
    QImage& picture = pictures[{shape, color.rgba()}];
    if (picture.isNull()) {
        picture = SoftwarePainter::Drawn({SIDE, SIDE}, [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(SIDE / 2., SIDE / 2.);
            // One unit becomes 27.52 pixels of the 32 from centre to edge, which leaves room for
            // the outer half of the stroke, about 2.2 pixels.
            painter.scale(SIDE * 0.43, SIDE * 0.43);
            painter.setBrush(color);
            painter.setPen(QPen{shape == Particles::Star ? color.darker(112) : color, 0.16, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin});
            painter.drawPath(Outline(shape));
        });
    }
    return picture;
}

} // namespace Quillby::ParticleShapes
