#include "engine/ui/ImageCache.h"

#include "engine/assets/Resources.h"

namespace Quillby {
ImageCache::ImageCache(qsizetype sweepAfterBytes) : sweepAfterBytes(sweepAfterBytes)
{
    Resources::OnUnloadUnused().Subscribe(Owner::App(), [this] { Sweep(); });
}

void ImageCache::Add(const QString& key, const QImage& image)
{
    if (addedBytes > sweepAfterBytes)
        Sweep();
    addedBytes += image.sizeInBytes();
    images.insert(key, image);
}

void ImageCache::Sweep()
{
    images.removeIf([](const auto& entry) { return entry.value().isDetached(); });
    addedBytes = 0;
}

} // namespace Quillby
