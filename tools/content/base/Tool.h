#pragma once

#include <QProcess>

namespace Quillby {

/// A run of an installed program. What it prints is shown only if it fails.
class Tool {
public:
    Tool(const QString& program, const QStringList& arguments);

    /// Sends bytes to the program's input, waiting until it has taken them.
    void Feed(QByteArrayView bytes);
    /// Waits for the program to end, and throws unless it succeeded.
    void Finish();

    static void Run(const QString& program, const QStringList& arguments) { Tool(program, arguments).Finish(); }

private:
    QProcess process;
};

} // namespace Quillby
