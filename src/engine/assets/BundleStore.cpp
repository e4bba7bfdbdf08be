/*
 * Keeps the bundles of a manifest by name, and loads, measures or evicts one together with what it
 * depends on. Open fills the table, so it has to run before an address can be found. Requests go
 * through Resolve, which lists dependencies first, and Load hands that list to a coroutine that
 * mounts it in order and reports through the shared load state.
 */
#include "engine/assets/BundleStore.h"

#include "engine/assets/AssetJson.h"
#include "engine/assets/Bundle.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/device/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSet>

namespace Quillby {

namespace {

QString MountRoot(const BundleManifest& manifest)
{
    constexpr int DIGEST_LENGTH = 16;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Takes in the name and hash of each bundle in manifest order, so a change to one bundle moves
    // the root of them all. The 16 hex digits kept are 64 bits of the digest.
    for (const BundleInfo& info : manifest.bundles)
        digest.addData(QString(info.name + ':' + info.sha256).toUtf8());
    return "/bundles/" + QString::fromLatin1(digest.result().toHex().left(DIGEST_LENGTH)) + '/';
}

Task<> Run(std::shared_ptr<BundleLoad> load)
{
    co_await NextFrame();
    for (const auto& bundle : load->bundles) {
        std::shared_ptr<BundleMount> mount = co_await Bundle::Mount(bundle);
        if (!mount) {
            load->mounts.clear();
            break;
        }
        load->mounts.push_back(std::move(mount));
    }
    // A failed bundle has cleared the mounts before it, so an empty list means failure. A load
    // without bundles ends the same way, as its loop never runs.
    load->done.SetResult(!load->mounts.empty());
}

} // namespace

BundleStore& BundleStore::Instance()
{
    static BundleStore store;
    return store;
}

Task<> BundleStore::InitializeAsync(QUrl baseUrl)
{
    const auto manifest = AssetJson::LoadResource<BundleManifest>(BundleManifest::RESOURCE_PATH);
    Open(*manifest, baseUrl, QDir(DataFolder::CachePath()).filePath("bundles"));
    co_return;
}

void BundleStore::Open(const BundleManifest& manifest, const QUrl& baseUrl, const QString& cacheFolder)
{
    QDir cache(cacheFolder);
    const QString root = MountRoot(manifest);
    QSet<QString> cacheNames;
    bundles.clear();
    for (const BundleInfo& info : manifest.bundles) {
        const QString cacheName = info.name + '-' + info.sha256 + ".rcc";
        cacheNames.insert(cacheName);
        bundles.insert(info.name, std::make_shared<Bundle>(info, baseUrl.resolved(QUrl(info.file)),
                                                           cache.absoluteFilePath(cacheName), root + info.name));
    }

    // The trailing star also catches names with something after the extension, as the temporary
    // files of a QSaveFile have. No cache name equals those, so they are removed.
    for (const QString& name : cache.entryList({"*.rcc*"}, QDir::Files)) {
        if (!cacheNames.contains(name))
            cache.remove(name);
    }
}

BundleHandle BundleStore::Load(const QString& address) const
{
    const auto load = std::make_shared<BundleLoad>();
    load->bundles = Resolve(address);
    if (load->bundles.empty())
        Log::Warning("There is no bundle at the address \"{}\".", address);
    // An unknown address is run as well, with no bundles, so that its handle still completes, as
    // failed.
    Run(load);
    return BundleHandle(load);
}

Task<std::optional<qint64>> BundleStore::DownloadSize(QString address) const
{
    const BundleList needed = Resolve(address);
    if (needed.empty())
        co_return std::nullopt;
    qint64 size = 0;
    for (const auto& bundle : needed)
        size += bundle->IsCached() ? 0 : bundle->Info().size;
    co_return size;
}

void BundleStore::ClearCache(const QString& address) const
{
    // From the addressed bundle down, so that each is asked about after those that needed it have gone.
    const BundleList needed = Resolve(address);
    for (auto bundle = needed.rbegin(); bundle != needed.rend(); ++bundle) {
        // If A needs B and B needs C, the list is C, B, A and is walked from A. Once A is gone
        // nothing cached needs B, and then nothing needs C, so all three go. Were C also needed by
        // another cached bundle, it would stay.
        if (bundle == needed.rbegin() || !IsNeededByCache((*bundle)->Info().name))
            (*bundle)->RemoveFromCache();
    }
}

BundleStore::BundleList BundleStore::Resolve(const QString& address) const
{
    QStringList visited;
    BundleList found;
    return Collect(address, visited, found) ? found : BundleList();
}

bool BundleStore::Collect(const QString& name, QStringList& visited, BundleList& found) const
{
    if (visited.contains(name))
        return true;
    // Marked before its dependencies are followed, so bundles that depend on each other do not
    // recurse for ever, and one reached by two paths is listed once.
    visited.append(name);

    const std::shared_ptr<Bundle> bundle = bundles.value(name);
    if (!bundle)
        return false;
    for (const QString& dependency : bundle->Info().dependencies) {
        if (!Collect(dependency, visited, found))
            return false;
    }
    // Added after its dependencies, which puts the addressed bundle last; BundleHandle::EntryUrl
    // relies on that.
    found.push_back(bundle);
    return true;
}

bool BundleStore::IsNeededByCache(const QString& name) const
{
    return std::ranges::any_of(bundles, [&name](const auto& bundle) {
        return bundle->Info().dependencies.contains(name) && bundle->IsCached();
    });
}

} // namespace Quillby
