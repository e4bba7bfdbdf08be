/*
 * Stands between the app and the backend as an HTTP server whose address the constructor puts into
 * the app's environment. Each request is either kept waiting or answered at once, by fetching the
 * backend's reply over a connection of its own and passing on its status and body.
 */
#include "soak/Relay.h"

#include "engine/base/Format.h"

namespace Quillby {

Relay::Relay(const LocalBackend& backend) : backendUrl(backend.Url())
{
    server.onUnscripted = [this](const ScriptedServer::Request& request) {
        if (isHolding)
            held << request;
        else
            Answer(request);
    };
    qputenv("QUILLBY_API_HOST", server.Url({}).toUtf8());
}

void Relay::Release()
{
    // Cleared first, so that a request arriving from here on is answered directly and not left in
    // a list nobody empties. Without a Hold before it, this does nothing.
    isHolding = false;
    for (const ScriptedServer::Request& request : std::exchange(held, {}))
        Answer(request);
}

void Relay::Answer(const ScriptedServer::Request& request) const
{
    // While the network is down the backend is not contacted at all, so a dropped request changes
    // nothing there. A held request meets the state at its release, not at its arrival.
    Reply reply = isDown ? Reply{.status = 0} : Forward(request);
    if (tamper)
        tamper(request.path, reply);
    if (reply.status != 0) {
        request.socket->write(Format("HTTP/1.1 {} Relayed\r\nConnection: close\r\nContent-Length: {}\r\n\r\n",
                                     reply.status, reply.claimedSize.value_or(reply.body.size()))
                                  .toUtf8() +
                              reply.body);
    }
    if (reply.closes)
        request.socket->disconnectFromHost();
}

Relay::Reply Relay::Forward(const ScriptedServer::Request& request) const
{
    QMap<QByteArray, QByteArray> headers = request.headers;
    // Forward reads until the backend hangs up. On a connection kept alive it would wait for the
    // timeout and lose the reply.
    headers["connection"] = "close";
    QByteArray head = request.method + ' ' + request.path + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";

    QTcpSocket backend;
    backend.connectToHost(backendUrl.host(), static_cast<quint16>(backendUrl.port()));
    backend.write(head + "\r\n" + request.body);
    if (!backend.waitForConnected() || !backend.waitForDisconnected())
        return {.status = 0};
    const QByteArray bytes = backend.readAll();
    // In "HTTP/1.1 200 OK" the first space is at 8, so the three characters from 9 give 200. An
    // empty reply gives 0, which Answer treats as none. The backend's headers are dropped, as
    // Answer writes its own.
    return {.status = bytes.mid(bytes.indexOf(' ') + 1, 3).toInt(), .body = bytes.mid(bytes.indexOf("\r\n\r\n") + 4)};
}

} // namespace Quillby
