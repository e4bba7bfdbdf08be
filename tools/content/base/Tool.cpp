#include "base/Tool.h"

#include "base/Problem.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Quillby {

Tool::Tool(const QString& program, const QStringList& arguments)
{
    // The program reads a pipe of our own, which Feed() writes without the copies that QProcess would make.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        Fail("cannot make a pipe for " + program);
    input = ends[1];
    // Video frames would otherwise pass through the pipe in dozens of turns each.
    fcntl(input, F_SETPIPE_SZ, 1 << 20);
    // A program that fails part way must not end this process with it, but only make Feed() throw.
    std::signal(SIGPIPE, SIG_IGN);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([output = ends[0]] {
        std::signal(SIGPIPE, SIG_DFL);
        dup2(output, STDIN_FILENO);
    });
    process.start(program, arguments);
    close(ends[0]);
    if (!process.waitForStarted(-1)) {
        close(input);
        Fail(QString("cannot start %1; is everything in tools/setup/packages.txt installed?").arg(program));
    }
    process.closeWriteChannel();
}

Tool::~Tool()
{
    if (input >= 0)
        close(input);
}

void Tool::Feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = write(input, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Finish();
            Fail(process.program() + " stopped reading");
        }
        bytes = bytes.sliced(written);
    }
}

void Tool::Finish()
{
    close(std::exchange(input, -1));
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(QString("%1 failed: %2").arg(process.program(), QString::fromUtf8(process.readAll()).trimmed()));
}

} // namespace Quillby
