#pragma once

#include <QLocalServer>
#include <QLockFile>

namespace Quillby {

/// Keeps a data folder to one running app. A later launch hands its link to the first and leaves; the first comes to
/// the front and activates the link.
class SingleInstance {
public:
    SingleInstance();

    /// True when this process is to run. Otherwise `link`, which may be empty, has gone to the one that does.
    bool Claim(const QString& link);

private:
    void AcceptLaunches();
    void HandOver(const QString& link);

    QString socketPath;
    QLockFile lock;
    QLocalServer server;
};

} // namespace Quillby
