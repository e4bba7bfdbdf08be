#include "base/Tool.h"

#include "base/Problem.h"

#include <fcntl.h>
#include <unistd.h>

namespace Quillby {

Tool::Tool(const QString& program, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Video frames would otherwise pass through the pipe in dozens of turns each.
    process.setChildProcessModifier([] { fcntl(STDIN_FILENO, F_SETPIPE_SZ, 1 << 20); });
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        Fail(QString("cannot start %1; is everything in tools/setup/packages.txt installed?").arg(program));
}

void Tool::Feed(QByteArrayView bytes)
{
    process.write(bytes.data(), bytes.size());
    while (process.bytesToWrite() > 0 && process.waitForBytesWritten(-1)) {
    }
}

void Tool::Finish()
{
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(QString("%1 failed: %2").arg(process.program(), QString::fromUtf8(process.readAll()).trimmed()));
}

} // namespace Quillby
