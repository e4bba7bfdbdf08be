/*
 * Brings a bundle file from the server into the cache, checks it and registers it with Qt's
 * resource system. Mount drives this: it verifies or downloads the cached file, then reuses the
 * living mount or makes a new one. The bundle keeps only a weak reference to the mount, so the
 * holders of the shared pointers decide when the resources are unregistered.
 */
#include "engine/assets/Bundle.h"

#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>

namespace Quillby {

std::shared_ptr<BundleMount> BundleMount::Create(const QString& file, const QString& root)
{
    return QResource::registerResource(file, root) ? std::make_shared<BundleMount>(file, root) : nullptr;
}

BundleMount::~BundleMount()
{
    // At exit Qt's resource tree may have gone first.
    if (QCoreApplication::instance())
        QResource::unregisterResource(file, root);
}

Bundle::Bundle(BundleInfo info, QUrl source, QString cacheFile, QString root)
    : info(std::move(info)), source(std::move(source)), cacheFile(std::move(cacheFile)), root(std::move(root))
{
}

QUrl Bundle::EntryUrl() const
{
    return QUrl("qrc:" + root + '/' + info.entry);
}

bool Bundle::IsCached() const
{
    const QFileInfo file(cacheFile);
    return file.isFile() && file.size() == info.size;
}

qint64 Bundle::BytesAtHand() const
{
    // Download removes the cached file before it starts, so during a transfer the running count
    // stands in for the file's size.
    if (IsDownloading())
        return receivedBytes;
    return IsCached() ? info.size : 0;
}

void Bundle::RemoveFromCache() const
{
    QFile::remove(cacheFile);
}

bool Bundle::IsCacheIntact() const
{
    QFile file(cacheFile);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The cheap size test comes first, so a file of the wrong length is refused without being read
    // and hashed.
    return IsCached() && file.open(QIODevice::ReadOnly) && hash.addData(&file) && hash.result().toHex() == info.sha256;
}

Task<std::shared_ptr<BundleMount>> Bundle::Mount(std::shared_ptr<Bundle> bundle)
{
    // A bundle that is still mounted may have been cleared from the cache since.
    const bool isAtHand = bundle->mount.expired() ? bundle->IsCacheIntact() : bundle->IsCached();
    if (!isAtHand) {
        // Callers that arrive during a transfer wait on the same task. A finished task is
        // replaced, so a download that failed can be tried again.
        if (!bundle->IsDownloading())
            bundle->download = bundle->Download();
        const Task<bool> transfer = *bundle->download;
        if (!co_await transfer)
            co_return nullptr;
    }

    // Looked up only after the wait, since another caller that shared the transfer may have
    // mounted the file in the meantime.
    std::shared_ptr<BundleMount> mounted = bundle->mount.lock();
    if (!mounted)
        mounted = BundleMount::Create(bundle->cacheFile, bundle->root);
    if (!mounted)
        Log::Warning("Bundle {} could not be mounted.", bundle->info.name);
    bundle->mount = mounted;
    co_return mounted;
}

Task<bool> Bundle::Download()
{
    RemoveFromCache();
    receivedBytes = 0;

    // Writes go to a temporary file that takes the cache name only on commit, so a transfer that
    // breaks off leaves no partial file under that name.
    QSaveFile file(cacheFile);
    if (!QFileInfo(cacheFile).dir().mkpath(".") || !file.open(QIODevice::WriteOnly)) {
        Log::Warning("Bundle {} cannot be cached: {}", info.name, file.errorString());
        co_return false;
    }

    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto request = WebRequest::Create("GET", source);
    request->SetSink([&](const QByteArray& chunk) {
        // Tested before anything is counted or written: with a size of 100 and 90 bytes received,
        // a chunk of 20 is refused and the count stays at 90.
        if (receivedBytes + chunk.size() > info.size)
            return false;
        receivedBytes += chunk.size();
        hash.addData(chunk);
        return file.write(chunk) == chunk.size();
    });
    co_await request->Send();

    QString problem;
    if (!request->IsSuccessful())
        problem = request->Error();
    else if (receivedBytes != info.size || hash.result().toHex() != info.sha256)
        problem = "it does not match the manifest";
    else if (file.flush() && file.commit())
        co_return true;
    else
        problem = file.errorString();
    Log::Warning("Bundle {} was not downloaded: {}", info.name, problem);
    co_return false;
}

} // namespace Quillby
