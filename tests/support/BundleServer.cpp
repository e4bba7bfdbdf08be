#include "support/BundleServer.h"

#include "engine/device/DataFolder.h"

#include <QCryptographicHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QTcpSocket>

namespace Quillby {

BundleServer::BundleServer()
{
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { Answer(*client); });
    });
}

void BundleServer::Add(const QString& name, const QMap<QString, QByteArray>& files, const QStringList& dependencies)
{
    const QTemporaryDir source;
    QString list;
    for (const auto& [file, contents] : files.asKeyValueRange()) {
        DataFolder::Write(source.filePath(file), contents);
        list += "<file>" + file + "</file>";
    }
    DataFolder::Write(source.filePath("list.qrc"), QString("<RCC><qresource>" + list + "</qresource></RCC>").toUtf8());

    QProcess compiler;
    compiler.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                   {"--binary", "--no-compress", source.filePath("list.qrc")});
    compiler.waitForFinished();
    const QByteArray& body = bodies[name] = compiler.readAllStandardOutput();
    manifest.bundles.push_back({.name = name,
                                .file = name,
                                .size = body.size(),
                                .sha256 = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex(),
                                .entry = files.firstKey(),
                                .dependencies = dependencies});
}

QUrl BundleServer::Url() const
{
    return QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort()));
}

void BundleServer::Answer(QTcpSocket& client)
{
    const QString name = QString::fromLatin1(client.readAll()).section(' ', 1, 1).mid(1);
    requests.append(name);
    const QByteArray body = bodies.value(name);
    client.write(QByteArray("HTTP/1.1 ") + (bodies.contains(name) ? "200 OK" : "404 Not Found") +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                 (cutsTransfers ? body.first(body.size() / 2) : body));
    client.disconnectFromHost();
}

} // namespace Quillby
