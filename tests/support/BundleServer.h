#pragma once

#include "engine/assets/BundleManifest.h"
#include "support/ScriptedServer.h"

#include <QMap>
#include <QTemporaryDir>
#include <QUrl>

namespace Quillby {

/// A scripted server that also makes bundles, and serves each at "/" and its name.
class BundleServer : public ScriptedServer {
public:
    /// `files` maps names to contents; the first name in sort order is the entry.
    void Add(const QString& name, const QMap<QString, QByteArray>& files, const QStringList& dependencies = {});

    /// Points the app's bundle store at this server, as a start of the app would. The cache stays.
    void OpenStore() const;
    QString CacheFolder() const { return folder.path(); }
    /// The names asked for since the last call.
    QStringList TakeRequests();

    /// The file of each bundle.
    QMap<QString, QByteArray> bodies;

private:
    BundleManifest manifest;
    QTemporaryDir folder;
};

} // namespace Quillby
