/*
 * Drops cached images by looking at their implicit sharing: an entry whose data has no other
 * holder is removed in a sweep.
 */
#include "engine/ui/ImageCache.h"

#include "engine/assets/Resources.h"

namespace Quillby {
namespace {

qsizetype BytesOf(const QImage& image)
{
    return image.sizeInBytes();
}

qsizetype BytesOf(const SparseImage& image)
{
    return image.SizeInBytes();
}

bool HeldOnlyHere(const QImage& image)
{
    return image.isDetached();
}

bool HeldOnlyHere(const SparseImage& image)
{
    return image.IsDetached();
}

} // namespace

template <typename Image>
ImageCache<Image>::ImageCache(qsizetype sweepAfterBytes) : sweepAfterBytes(sweepAfterBytes)
{
    Resources::OnUnloadUnused().Subscribe(Owner::App(), [this] { Sweep(); });
}

template <typename Image>
void ImageCache<Image>::Add(const QString& key, const Image& image)
{
    // Counts bytes added, not bytes held. With a limit of 100, adding 60 twice reaches 120, and
    // the third call sweeps before it inserts.
    if (addedBytes > sweepAfterBytes)
        Sweep();
    addedBytes += BytesOf(image);
    images.insert(key, image);
}

template <typename Image>
void ImageCache<Image>::Sweep()
{
    images.removeIf([](const auto& entry) { return HeldOnlyHere(entry.value()); });
    addedBytes = 0;
}

// Another image type needs a line here, its extern twin and both helper overloads.
template class ImageCache<QImage>;
template class ImageCache<SparseImage>;

} // namespace Quillby
