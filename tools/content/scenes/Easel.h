#pragma once

#include "scenes/Scene.h"

#include <QImage>
#include <QMap>

class QPainter;

namespace Quillby {

/// Paints scenes and their figures. It starts Qt's font system, so make one only inside a workshop job.
class Easel {
public:
    /// Part of the recipe of everything painted.
    static constexpr auto REVISION = "easel 1";

    /// How a figure looks at one moment of a film. The default is at rest.
    struct Pose {
        /// How far each tile, or the whole figure, has grown into view. Those not listed are at full size.
        std::vector<double> growth;
        /// From 0 to 1: how far the tiles have closed up, and how much of the strokes is drawn.
        double joined = 0;
        double drawn = 1;
        double stretch = 0;
        double lift = 0;
        double tilt = 0;

        bool operator==(const Pose&) const = default;
    };

    explicit Easel(QSize size);

    QImage Paint(const Scene& scene);
    void Paint(QPainter& painter, const Figure& figure, const Pose& pose);
    /// A line of text along the bottom, with the first `spoken` words coloured.
    void PaintCaption(QPainter& painter, const QStringList& words, qsizetype spoken) const;

    static QImage Rounded(const QImage& picture);

private:
    // These paint with the origin at the middle of the figure's lower edge.
    void PaintPicture(QPainter& painter, const Figure& figure, double extent);
    static void PaintTiles(QPainter& painter, const Figure& figure, double extent, const Pose& pose);
    void PaintTitle(QPainter& painter, const QString& title, double extent) const;
    static void PaintStrokes(QPainter& painter, const QString& strokes, double extent, double drawn);

    QSize size;
    QMap<QString, QImage> sprites;
};

} // namespace Quillby
