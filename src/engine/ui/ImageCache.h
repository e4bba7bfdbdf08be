#pragma once

#include "engine/ui/SparseImage.h"

#include <QHash>
#include <QImage>

#include <optional>

namespace Quillby {

/// Images shared by key. An image that no one else holds any more is dropped once `sweepAfterBytes` have been added
/// since the last sweep, or when unused resources are unloaded. Holds a `QImage` or a `SparseImage`.
template <typename Image>
class ImageCache {
public:
    explicit ImageCache(qsizetype sweepAfterBytes);
    Q_DISABLE_COPY_MOVE(ImageCache)
    ~ImageCache() = default;

    /// Empty when there is none.
    std::optional<Image> Find(const QString& key) const
    {
        const auto found = images.constFind(key);
        return found == images.cend() ? std::nullopt : std::optional(*found);
    }
    void Add(const QString& key, const Image& image);

private:
    void Sweep();

    QHash<QString, Image> images;
    qsizetype sweepAfterBytes;
    qsizetype addedBytes = 0;
};

extern template class ImageCache<QImage>;
extern template class ImageCache<SparseImage>;

} // namespace Quillby
