/*
 * Chooses the API host at each call, falling back to the build setting when the environment's
 * value fails the scheme check.
 */
#include "core/web/WebDefines.h"

#include "engine/base/Log.h"

#include <QHostAddress>
#include <QUrl>

namespace Quillby::WebDefines {
namespace {

bool IsSafeForSecrets(const QUrl& host)
{
    const bool isLoopback = host.host() == "localhost" || QHostAddress{host.host()}.isLoopback();
    return host.scheme() == "https" || (host.scheme() == "http" && isLoopback);
}

} // namespace

QString Domain()
{
    QString host = qEnvironmentVariable("QUILLBY_API_HOST", QUILLBY_API_HOST);
    if (!IsSafeForSecrets(QUrl{host})) {
        static QString reported;
        // Remembering the last rejected value logs it once, not at every request.
        if (std::exchange(reported, host) != host)
            Log::Error("WebDefines: QUILLBY_API_HOST is ignored, as it is neither https nor on this device.");
        host = QUILLBY_API_HOST;
    }
    while (host.endsWith('/'))
        host.chop(1);
    return host;
}

QString Ping()
{
    return Domain() + "/_ping";
}

} // namespace Quillby::WebDefines
