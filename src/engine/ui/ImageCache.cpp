#include "engine/ui/ImageCache.h"

#include "engine/assets/Resources.h"

namespace Quillby {
namespace {

/// How much may be drawn before the images that nothing shows are dropped.
constexpr qsizetype SWEEP_AFTER_BYTES = qsizetype{6} << 20;

} // namespace

ImageCache::ImageCache()
{
    Resources::OnUnloadUnused().Subscribe(Owner::App(), [this] { Sweep(); });
}

void ImageCache::Add(const QString& key, const QImage& image)
{
    if (addedBytes > SWEEP_AFTER_BYTES)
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
