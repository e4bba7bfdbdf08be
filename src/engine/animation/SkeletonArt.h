#pragma once

// A cut-out figure, read from one SVG file in one skin and shared by all who show it. The file is an ordinary drawing
// of the figure at rest, whose groups say how it comes apart:
//
//     <g id="head" data-pivot="300 230">          a bone; it moves with the bone around it
//     <g data-frame="closed" display="none">      one of a bone's alternative drawings; the visible one is its default
//     <g data-skin="red" data-colours="#00f=#f00"> drawn only in that skin, which may also swap colours everywhere
//     <g id="atHat" data-pivot="345 100" data-size="170" data-turn="-6"/>   a bone that only carries attachments
//
// These groups carry no transform or style, and lie within no other kind of group.

#include <QImage>
#include <QRectF>
#include <QUrl>

#include <memory>
#include <vector>

class QSvgRenderer;

namespace Quillby {

class SkeletonArt {
public:
    static constexpr int NO_BONE = -1;

    struct Bone {
        QString name;
        int parent = NO_BONE;
        QPointF pivot;
        qreal size = 0;
        qreal turn = 0;
        QStringList frames;
        QString defaultFrame;
    };

    /// An unbroken run of shapes that move together.
    struct Piece {
        int bone = NO_BONE;
        /// The piece shows only while this bone shows `frame`.
        int frameBone = NO_BONE;
        QString frame;
        QRectF bounds;
        std::shared_ptr<QSvgRenderer> drawing;
    };

    /// A piece in pixels, and the part of the drawing that they cover.
    struct Raster {
        QImage image;
        QRectF area;
    };

    /// `skin` may name several skins, apart by spaces. A file that cannot be read is logged and gives an empty figure.
    static std::shared_ptr<const SkeletonArt> Load(const QUrl& source, const QString& skin);

    /// Kept for the next who asks at the same scale.
    Raster Rasterise(size_t piece, qreal pixelsPerUnit) const;

    QSizeF size;
    /// Parents come before their children.
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Piece> pieces;

private:
    QString key;
};

} // namespace Quillby
