/*
 * Answers HTTP requests on a loopback port from a table of prepared bytes, keyed by path. Incoming
 * data leads to Serve, which waits for a whole request, records it and then sends the script. The
 * sockets work through the event loop, so a test has to keep that turning, as RunUntil does, for
 * replies to go out.
 */
#include "support/ScriptedServer.h"

#include "engine/async/FrameLoop.h"

#include <QTest>

namespace Quillby {

ScriptedServer::ScriptedServer()
{
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(socket); });
    });
}

QString ScriptedServer::Url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(server.serverPort()) + path;
}

void ScriptedServer::Reply(const QByteArray& path, int status, const QByteArray& body, const QByteArray& headers)
{
    ReplyRaw(path,
             "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body,
             true);
}

void ScriptedServer::Redirect(const QByteArray& path, int status, const QString& target)
{
    Reply(path, status, "moved", "Location: " + target.toUtf8() + "\r\n");
}

void ScriptedServer::ReplyRaw(const QByteArray& path, const QByteArray& bytes, bool thenClose)
{
    // A later script for the same path replaces the earlier one, and a script stays in place after
    // use.
    scripts.insert(path, {bytes, thenClose});
}

bool ScriptedServer::RunUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(
        [&condition] {
            FrameLoop::Step(0);
            return condition();
        },
        10'000);
}

void ScriptedServer::Serve(QTcpSocket* socket)
{
    // Peeking leaves the bytes in the socket, so a request that arrives in parts is read from its
    // start again each time more comes.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    Request request{
        .method = start.value(0), .path = start.value(1), .body = received.mid(headEnd + 4), .socket = socket};
    // Only the first colon divides a line, and trimming drops the "\r" that the split left: "Host:
    // a:80\r" becomes "host" and "a:80".
    for (const QByteArray& line : lines)
        request.headers.insert(line.left(line.indexOf(':')).toLower(), line.mid(line.indexOf(':') + 1).trimmed());
    // Without a Content-Length the value is 0, and the request counts as complete once its head
    // is.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return;

    socket->readAll();
    requests.append(request);
    if (onUnscripted && !scripts.contains(request.path))
        return onUnscripted(request);
    // An unknown path yields empty bytes and false: nothing is sent and the connection stays open.
    const auto [bytes, thenClose] = scripts.value(request.path);
    socket->write(bytes);
    if (thenClose)
        socket->disconnectFromHost();
}

} // namespace Quillby
