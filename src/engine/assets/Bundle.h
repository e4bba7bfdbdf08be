#pragma once

#include "engine/assets/BundleManifest.h"
#include "engine/async/Task.h"

#include <QUrl>

#include <memory>

// Private to the bundle store.

namespace Quillby {

/// Keeps a resource file mounted for as long as it lives.
class BundleMount {
public:
    /// Null when the file is not a resource file.
    static std::shared_ptr<BundleMount> Create(const QString& file, const QString& root);

    BundleMount(QString file, QString root) : file(std::move(file)), root(std::move(root)) {}
    Q_DISABLE_COPY_MOVE(BundleMount)
    ~BundleMount();

private:
    QString file;
    QString root;
};

/// One bundle on its way from the server, through the cache, into the resource tree. Bundles hold code, so a file is
/// checked against the manifest when it arrives and again each time it is mounted.
class Bundle {
public:
    Bundle(BundleInfo info, QUrl source, QString cacheFile, QString root);

    const BundleInfo& Info() const { return info; }
    QUrl EntryUrl() const;

    /// Goes by the file's size alone; damage shows when it is mounted, and it is then fetched again.
    bool IsCached() const;
    qint64 BytesAtHand() const;
    void RemoveFromCache() const;

    /// Fetches the bundle if need be. Null on failure. Callers that overlap share one transfer.
    static Task<std::shared_ptr<BundleMount>> Mount(std::shared_ptr<Bundle> bundle);

private:
    bool IsCacheIntact() const;
    bool IsDownloading() const { return download && !download->IsDone(); }
    Task<bool> Download();

    BundleInfo info;
    QUrl source;
    QString cacheFile;
    QString root;
    std::optional<Task<bool>> download;
    qint64 receivedBytes = 0;
    std::weak_ptr<BundleMount> mount;
};

/// What the copies of a `BundleHandle` share.
struct BundleLoad {
    /// The dependencies, then the addressed bundle. Empty when the manifest lacks any of them.
    std::vector<std::shared_ptr<Bundle>> bundles;
    std::vector<std::shared_ptr<BundleMount>> mounts;
    TaskSource<bool> done;
};

} // namespace Quillby
