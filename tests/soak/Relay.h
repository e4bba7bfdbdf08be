#pragma once

#include "support/LocalBackend.h"
#include "support/ScriptedServer.h"

namespace Quillby {

/// The network between the app and the backend, for as long as it lives. It passes everything on until told otherwise.
class Relay {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        /// The Content-Length, when it is to differ from the body's.
        std::optional<qint64> claimedSize;
        /// False leaves the app waiting for more.
        bool closes = true;
    };

    explicit Relay(const LocalBackend& backend);

    /// Drops every connection unanswered.
    bool isDown = false;
    /// May change the backend's reply before the app gets it. Status 0 stands for no reply at all.
    std::function<void(const QByteArray& path, Reply& reply)> tamper;

    /// Keeps the requests that arrive from now on waiting, until Release.
    void Hold() { isHolding = true; }
    void Release();

private:
    void Answer(const ScriptedServer::Request& request) const;
    Reply Forward(const ScriptedServer::Request& request) const;

    ScriptedServer server;
    QUrl backendUrl;
    QList<ScriptedServer::Request> held;
    bool isHolding = false;
};

} // namespace Quillby
