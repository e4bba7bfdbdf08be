#pragma once

#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

namespace Quillby {

/// An HTTP server on loopback that answers each path with the bytes that a test gives it, well-formed or not.
class ScriptedServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
        /// For sending the rest of a reply that was left open.
        QTcpSocket* socket = nullptr;
    };

    ScriptedServer();

    QString Url(const QString& path) const;

    /// A complete reply. `headers` are whole lines, each ending in "\r\n".
    void Reply(const QByteArray& path, int status, const QByteArray& body = {}, const QByteArray& headers = {});
    void Redirect(const QByteArray& path, int status, const QString& target);
    /// Sends `bytes` and then says no more. A path with no script gets no answer at all.
    void ReplyRaw(const QByteArray& path, const QByteArray& bytes, bool thenClose);

    /// Turns the event loop, stepping frames, until `condition` holds. False after ten seconds.
    static bool RunUntil(const std::function<bool()>& condition);

    QList<Request> requests;
    /// When set, it answers the paths that have no script.
    std::function<void(const Request&)> onUnscripted;

private:
    void Serve(QTcpSocket* socket);

    QTcpServer server;
    QMap<QByteArray, std::pair<QByteArray, bool>> scripts;
};

} // namespace Quillby
