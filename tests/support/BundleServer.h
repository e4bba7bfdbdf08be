#pragma once

#include "engine/assets/BundleManifest.h"

#include <QMap>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

namespace Quillby {

/// Makes bundles and serves them over HTTP from the test's own event loop, as well or as badly as a test likes.
class BundleServer {
public:
    BundleServer();

    /// `files` maps names to contents; the first name in sort order is the entry.
    void Add(const QString& name, const QMap<QString, QByteArray>& files, const QStringList& dependencies = {});

    QUrl Url() const;
    QString CacheFolder() const { return folder.filePath("cache"); }

    BundleManifest manifest;
    /// What is sent for each bundle. One that is missing here is a 404.
    QMap<QString, QByteArray> bodies;
    /// Promises a whole bundle, then hangs up half-way through it.
    bool cutsTransfers = false;
    QStringList requests;

private:
    void Answer(QTcpSocket& client);

    QTemporaryDir folder;
    QTcpServer server;
};

} // namespace Quillby
