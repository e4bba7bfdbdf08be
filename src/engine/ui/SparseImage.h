#pragma once

#include <QImage>
#include <QList>

#include <memory>

namespace Quillby {

/// An image kept as the pieces of it that hold something. A large picture that is mostly transparent, such as a layer
/// of scenery or a road's markings, then costs about what it shows rather than its whole rectangle.
class SparseImage {
public:
    struct Piece {
        /// Where the piece's corner lies in the whole image.
        QPoint at;
        QImage image;
    };

    SparseImage() = default;
    /// Splits a large image with transparency into bands of rows, and each band into the runs of columns in which
    /// something shows. A small or opaque image stays whole, as one piece.
    explicit SparseImage(const QImage& image);

    bool IsNull() const { return !kept; }
    QSize Size() const { return kept ? kept->size : QSize(); }
    bool HasAlphaChannel() const;
    /// Empty for a null image.
    const QList<Piece>& Pieces() const;
    qsizetype SizeInBytes() const;
    /// The pieces put together again.
    QImage Whole() const;
    /// The same for copies of one split, and different for each split.
    qint64 CacheKey() const { return kept ? kept->key : 0; }
    /// Whether no other copy holds the pieces.
    bool IsDetached() const { return kept.use_count() == 1; }

private:
    struct Kept {
        QSize size;
        QList<Piece> pieces;
        qint64 key = 0;
    };

    std::shared_ptr<const Kept> kept;
};

} // namespace Quillby
