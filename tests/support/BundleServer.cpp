/*
 * Makes real bundles with Qt's resource compiler, serves them, and describes them in a manifest
 * for the app's bundle store. Add comes before OpenStore, which hands over the manifest built so
 * far.
 */
#include "support/BundleServer.h"

#include "engine/assets/BundleStore.h"
#include "engine/device/DataFolder.h"

#include <QCryptographicHash>
#include <QLibraryInfo>
#include <QProcess>

namespace Quillby {

void BundleServer::Add(const QString& name, const QMap<QString, QByteArray>& files, const QStringList& dependencies)
{
    const QTemporaryDir source;
    QString list;
    for (const auto& [file, contents] : files.asKeyValueRange()) {
        DataFolder::Write(source.filePath(file), contents);
        // Names go into the XML as they are, so they must be free of '<' and '&'. They are
        // relative to the list, which is why it lies in the same folder.
        list += "<file>" + file + "</file>";
    }
    DataFolder::Write(source.filePath("list.qrc"), QString("<RCC><qresource>" + list + "</qresource></RCC>").toUtf8());

    QProcess compiler;
    // With no output file named, rcc writes the bundle to its standard output.
    compiler.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                   {"--binary", "--no-compress", source.filePath("list.qrc")});
    compiler.waitForFinished();
    const QByteArray& body = bodies[name] = compiler.readAllStandardOutput();
    Reply('/' + name.toUtf8(), 200, body);
    // Size and hash are taken from the very bytes that are served, so they agree with the
    // download. There must be at least one file, as firstKey needs an entry: of "b.qml" and
    // "a.qml" it gives "a.qml".
    manifest.bundles.push_back({.name = name,
                                .file = name,
                                .size = body.size(),
                                .sha256 = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex(),
                                .entry = files.firstKey(),
                                .dependencies = dependencies});
}

void BundleServer::OpenStore() const
{
    BundleStore::Instance().Open(manifest, Url("/"), CacheFolder());
}

QStringList BundleServer::TakeRequests()
{
    QStringList names;
    // Empties the list while reading it, so a request is reported once. "/intro" becomes "intro".
    for (const Request& request : std::exchange(requests, {}))
        names.append(request.path.mid(1));
    return names;
}

} // namespace Quillby
