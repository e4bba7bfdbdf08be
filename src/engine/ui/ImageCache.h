#pragma once

#include <QHash>
#include <QImage>

namespace Quillby {

/// Images shared by key. An image that no one else holds any more is dropped once `sweepAfterBytes` have been added
/// since the last sweep, or when unused resources are unloaded.
class ImageCache {
public:
    explicit ImageCache(qsizetype sweepAfterBytes);
    Q_DISABLE_COPY_MOVE(ImageCache)
    ~ImageCache() = default;

    /// Null when there is none.
    QImage Find(const QString& key) const { return images.value(key); }
    void Add(const QString& key, const QImage& image);

private:
    void Sweep();

    QHash<QString, QImage> images;
    qsizetype sweepAfterBytes;
    qsizetype addedBytes = 0;
};

} // namespace Quillby
