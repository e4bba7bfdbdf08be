#pragma once

#include <QString>

namespace Quillby::Backend {

struct ServerOptions {
    int port = 0; ///< 0 picks a free one.
    QString dataFolder;
    QString bundleFolder; ///< Served under /bundles/ when given.
    bool logRequests = false;
};

/// Serves the API on the loopback address until the process ends. Its first line of output gives the
/// address, once connections are accepted. Throws when the port cannot be had.
void Serve(const ServerOptions& options);

} // namespace Quillby::Backend
