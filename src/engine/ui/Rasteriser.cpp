#include "engine/ui/Rasteriser.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageCache.h"
#include "engine/ui/SoftwarePainter.h"

#include <QImageReader>
#include <QSvgRenderer>

namespace Quillby::Rasteriser {
namespace {

constexpr int LONGEST_SIDE = 8192;
/// How much may be drawn before the images that nothing shows are dropped.
constexpr qsizetype SWEEP_AFTER_BYTES = qsizetype{6} << 20;

bool IsVector(const Sprite& sprite)
{
    return sprite.path().endsWith(".svg");
}

QImage Render(const Sprite& sprite, QSize pixels)
{
    const QString file = Resources::FileName(sprite);
    if (!IsVector(sprite))
        return QImage(file)
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return SoftwarePainter::Drawn(pixels, [&](QPainter& painter) { QSvgRenderer(file).render(&painter); });
}

std::span<QRgb> Pixels(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

/// The picture at that size and in that tint, as `keep` keeps it, from `cache` or drawn and added to it.
template <typename Image, typename Keep>
Image Shared(ImageCache<Image>& cache, const Sprite& sprite, QSize pixels, const QColor& tint, Keep keep)
{
    if (sprite.isEmpty() || pixels.isEmpty())
        return {};
    pixels = pixels.boundedTo({LONGEST_SIDE, LONGEST_SIDE});
    const QString key = Format("{} {} {} {}", sprite, pixels.width(), pixels.height(), tint.rgb());
    if (std::optional<Image> cached = cache.Find(key))
        return *std::move(cached);

    QImage image = Render(sprite, pixels);
    // One that cannot be read is not kept, so that it is read again when it is next wanted.
    if (image.isNull())
        return {};
    if (const QRgb by = tint.rgb(); tint != Qt::white) {
        for (QRgb& pixel : Pixels(image))
            pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                          qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel));
    }
    // The renderer skips whatever lies behind an opaque picture.
    if (std::ranges::all_of(Pixels(image), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    Image kept = keep(std::move(image));
    cache.Add(key, kept);
    return kept;
}

} // namespace

QSizeF NaturalSize(const Sprite& sprite)
{
    static QHash<Sprite, QSizeF> sizes;
    if (sprite.isEmpty())
        return {0, 0};
    if (const auto known = sizes.constFind(sprite); known != sizes.cend())
        return *known;
    const QString file = Resources::FileName(sprite);
    const QSizeF size = IsVector(sprite) ? QSvgRenderer(file).defaultSize() : QImageReader(file).size();
    if (size.isEmpty()) {
        Log::Error("Cannot read the picture {}", sprite);
        return {0, 0};
    }
    return sizes[sprite] = size;
}

QImage Draw(const Sprite& sprite, QSize pixels, const QColor& tint)
{
    static ImageCache<QImage> cache(SWEEP_AFTER_BYTES);
    return Shared(cache, sprite, pixels, tint, [](QImage image) { return image; });
}

SparseImage DrawSparse(const Sprite& sprite, QSize pixels, const QColor& tint)
{
    static ImageCache<SparseImage> cache(SWEEP_AFTER_BYTES);
    return Shared(cache, sprite, pixels, tint, [](const QImage& image) { return SparseImage(image); });
}

} // namespace Quillby::Rasteriser
