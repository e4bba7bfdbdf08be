#pragma once

#include <QProcess>

namespace Quillby {

/// A run of an installed program. What it prints is shown only if it fails.
class Tool {
public:
    Tool(const QString& program, const QStringList& arguments);
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    /// Sends bytes to the program's input, waiting until it has taken them.
    void Feed(QByteArrayView bytes);
    /// Waits for the program to end, and throws unless it succeeded.
    void Finish();

    static void Run(const QString& program, const QStringList& arguments) { Tool(program, arguments).Finish(); }

private:
    QProcess process;
    /// The end of the program's input that is written.
    int input = -1;
};

} // namespace Quillby
