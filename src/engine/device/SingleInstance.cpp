/*
 * A lock file decides which process runs for a data folder, and a local socket carries links to it
 * from later launches. Claim picks the side: the holder of the lock listens, the others connect,
 * send their link as UTF-8 and close. Both sides derive the same socket path from the same
 * settings, which is how they meet.
 */
#include "engine/device/SingleInstance.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeepLinks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QQuickWindow>
#include <QThread>

namespace Quillby {

namespace {

// The pauses alone add up to 40 × 50 ms = 2 s, and the waits to connect can bring that to about 4
// s.
constexpr int CONNECT_ATTEMPTS = 40;
constexpr int CONNECT_PAUSE_MS = 50;

/// Links carry session tokens, so the socket lives where no other user can put one of their own.
QString SocketPath()
{
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty())
        return DataFolder::File("instance.socket");
    // The digest gives each data folder its own socket in the shared runtime folder, and keeps the
    // path short, as the system limits its length.
    const QByteArray digest = QCryptographicHash::hash(DataFolder::Path().toUtf8(), QCryptographicHash::Sha256);
    return runtimeFolder + "/quillby-" + digest.toHex().left(16);
}

} // namespace

SingleInstance::SingleInstance() : socketPath(SocketPath()), lock(DataFolder::File("instance.lock"))
{
    // With 0 the lock never goes stale by age, however long the app runs.
    lock.setStaleLockTime(0);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this] { AcceptLaunches(); });
}

bool SingleInstance::Claim(const QString& link)
{
    QDir().mkpath(DataFolder::Path());
    if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError) {
        HandOver(link);
        return false;
    }
    // A crashed run can leave its socket file behind, and listening would then fail. This comes
    // after the lock test, so a second launch does not remove the socket of the first.
    QLocalServer::removeServer(socketPath);
    if (!server.listen(socketPath))
        Log::Warning("Links cannot reach the running app: {}", server.errorString());
    return true;
}

void SingleInstance::AcceptLaunches()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        // The sender closes its end after writing, so by now the whole link has arrived, even if
        // it came in pieces.
        QObject::connect(
            socket, &QLocalSocket::readChannelFinished, &server,
            [socket] {
                const QString link = QString::fromUtf8(socket->readAll());
                socket->deleteLater();
                Engine::Instance().Window().requestActivate();
                if (!link.isEmpty())
                    Guarded([&link] { DeepLinks::Activate(link); });
            },
            Qt::SingleShotConnection);
    }
}

void SingleInstance::HandOver(const QString& link)
{
    // The first instance may hold the lock and not be listening yet.
    for (int attempt = 0; attempt < CONNECT_ATTEMPTS; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(CONNECT_PAUSE_MS)) {
            socket.write(link.toUtf8());
            socket.waitForBytesWritten();
            return;
        }
        QThread::msleep(CONNECT_PAUSE_MS);
    }
    Log::Warning("The app is already running, but does not answer");
}

} // namespace Quillby
