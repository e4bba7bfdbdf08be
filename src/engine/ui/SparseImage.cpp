#include "engine/ui/SparseImage.h"

#include "engine/ui/ImageCache.h"
#include "engine/ui/SoftwarePainter.h"

#include <atomic>
#include <vector>

namespace Quillby {
namespace {

/// The side of the square cells that are kept or left out whole. Smaller cells leave out more, in more pieces.
constexpr int CELL = 32;
/// Below this, splitting saves too little to be worth its pieces.
constexpr qsizetype SMALLEST_SPLIT_BYTES = qsizetype{256} << 10;
/// How much may be put together again before the whole images that nothing samples any more are dropped.
constexpr qsizetype SWEEP_WHOLES_AFTER_BYTES = qsizetype{6} << 20;

qint64 NextKey()
{
    static std::atomic<qint64> last = 0;
    return ++last;
}

/// The rectangles of whole cells, in bands of rows, that hold a pixel that shows.
QList<QRect> ShownAreas(const QImage& pixels)
{
    const int width = pixels.width();
    const int columns = (width + CELL - 1) / CELL;
    std::vector<char> shows(columns);
    QList<QRect> areas;
    for (int top = 0; top < pixels.height(); top += CELL) {
        const int rows = std::min(CELL, pixels.height() - top);
        std::fill(shows.begin(), shows.end(), 0);
        for (int y = top; y < top + rows; ++y) {
            // A premultiplied pixel that shows nothing is all zero.
            const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
            for (int column = 0; column < columns; ++column) {
                if (shows[column])
                    continue;
                quint32 any = 0;
                for (int x = column * CELL; x < std::min(width, (column + 1) * CELL); ++x)
                    any |= row[x];
                shows[column] = any != 0;
            }
        }
        for (int first = 0; first < columns;) {
            int end = first;
            while (end < columns && shows[end])
                ++end;
            if (end > first)
                areas.append(QRect(first * CELL, top, std::min(end * CELL, width) - first * CELL, rows));
            first = end + 1;
        }
    }
    return areas;
}

} // namespace

SparseImage::SparseImage(const QImage& image)
{
    if (image.isNull())
        return;
    auto made = std::make_shared<Kept>();
    made->size = image.size();
    made->key = NextKey();
    if (!image.hasAlphaChannel() || image.sizeInBytes() < SMALLEST_SPLIT_BYTES) {
        made->pieces = {{{}, image}};
        kept = std::move(made);
        return;
    }

    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QList<QRect> areas = ShownAreas(pixels);
    for (const QRect& area : areas)
        made->pieces.append({area.topLeft(), pixels.copy(area)});
    kept = std::move(made);
}

bool SparseImage::HasAlphaChannel() const
{
    return !kept || kept->pieces.size() != 1 || kept->pieces.first().image.hasAlphaChannel();
}

const QList<SparseImage::Piece>& SparseImage::Pieces() const
{
    static const QList<Piece> none;
    return kept ? kept->pieces : none;
}

qsizetype SparseImage::SizeInBytes() const
{
    qsizetype bytes = 0;
    for (const Piece& piece : Pieces())
        bytes += piece.image.sizeInBytes();
    return bytes;
}

QImage SparseImage::Whole() const
{
    if (!kept)
        return {};
    if (kept->pieces.size() == 1 && kept->pieces.first().image.size() == kept->size)
        return kept->pieces.first().image;
    // Shared by all who sample the same picture, while any of them does.
    static ImageCache<QImage> wholes(SWEEP_WHOLES_AFTER_BYTES);
    const QString key = QString::number(kept->key);
    if (std::optional<QImage> made = wholes.Find(key))
        return *std::move(made);
    const QImage whole = SoftwarePainter::Drawn(kept->size, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Piece& piece : kept->pieces)
            painter.drawImage(piece.at, piece.image);
    });
    wholes.Add(key, whole);
    return whole;
}

} // namespace Quillby
