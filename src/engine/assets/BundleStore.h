#pragma once

#include "engine/assets/BundleHandle.h"

#include <QHash>

#include <optional>
#include <vector>

namespace Quillby {

class Bundle;
struct BundleManifest;

/// Downloadable content by address, with a cache that outlives the process.
///
/// Bundles are mounted side by side, as their folders lie in the source tree, so one reaches a dependency as
/// "../name". Their common root carries a digest of every bundle's hash: Qt caches templates and pictures by url, and
/// so no url can ever stand for two contents.
class BundleStore {
public:
    static BundleStore& Instance();

    /// Opens the built-in manifest, with the cache in the app's cache folder. `baseUrl` ends in a slash.
    Task<> InitializeAsync(QUrl baseUrl);
    /// Also drops from the cache whatever the manifest does not name: older versions and abandoned transfers.
    void Open(const BundleManifest& manifest, const QUrl& baseUrl, const QString& cacheFolder);

    /// Fetches and mounts the address and all it depends on. Never done before the next frame.
    BundleHandle Load(const QString& address) const;

    /// The bytes still to fetch for the address and all it depends on; nothing for an unknown address.
    Task<std::optional<qint64>> DownloadSize(QString address) const;

    /// Removes the address from the cache, with those of its dependencies that nothing else in the cache needs.
    void ClearCache(const QString& address) const;

private:
    using BundleList = std::vector<std::shared_ptr<Bundle>>;

    /// Dependencies first; empty when any is unknown.
    BundleList Resolve(const QString& address) const;
    bool Collect(const QString& name, QStringList& visited, BundleList& found) const;
    bool IsNeededByCache(const QString& name) const;

    QHash<QString, std::shared_ptr<Bundle>> bundles;
};

} // namespace Quillby
