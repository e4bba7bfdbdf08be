/*
 * Carries each message from Write to standard error at once, then to the subscribers through
 * Publish. A message from another thread is queued to the application's thread first; without an
 * application it is published where it was written. Exceptions and Qt's own messages enter through
 * Write as well.
 */
#include "engine/base/Log.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QThread>

#include <array>
#include <cstdio>
#include <execinfo.h>

namespace Quillby::Log {
namespace {

LogLevel printLevel = LogLevel::Info;

QString StackTrace()
{
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // The names come in one allocated block, so a single free releases them. It is null on
    // failure, which leaves the trace empty.
    const std::unique_ptr<char*, decltype(&free)> names{backtrace_symbols(frames.data(), count), &free};
    QStringList lines;
    // Frame 0 is this function itself. Only what follows the last slash is kept, so
    // "/usr/lib/libm.so(cos+0x1)" becomes "libm.so(cos+0x1)".
    for (int i = 1; names && i < count; ++i)
        lines << QString::fromLocal8Bit(names.get()[i]).section('/', -1);
    return lines.join('\n');
}

void Publish(const LogMessage& message)
{
    // A subscriber that logs comes back here through Write. Without the flag it would call itself
    // without end.
    static bool isPublishing = false;
    if (isPublishing)
        return;
    // Still set while Guarded logs what a subscriber threw, so that report is printed but not
    // raised again.
    const QScopedValueRollback publishing{isPublishing, true};
    Guarded([&] { OnMessage().Raise(message); });
}

} // namespace

Event<const LogMessage&>& OnMessage()
{
    // Never destroyed: other statics log while they are.
    static auto* event = new Event<const LogMessage&>;
    return *event;
}

void Write(LogLevel level, const QString& text)
{
    // Indexed by LogLevel, so the names must keep the order of the enum.
    static constexpr std::array NAMES{"info", "warning", "error", "exception"};
    if (level >= printLevel)
        std::fprintf(stderr, "[%s] %s\n", NAMES.at(static_cast<size_t>(level)), qUtf8Printable(text));

    // The trace is taken before the message is queued, while the stack is still the caller's.
    const LogMessage message{level, text, level >= LogLevel::Error ? StackTrace() : QString{}};
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(application, [message] { Publish(message); }, Qt::QueuedConnection);
    else
        Publish(message);
}

void Exception(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, QString::fromUtf8(error.what()));
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

void SetPrintLevel(LogLevel level)
{
    printLevel = level;
}

void CaptureQtMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        switch (type) {
        case QtDebugMsg:
        case QtInfoMsg: return Write(LogLevel::Info, text);
        case QtWarningMsg: return Write(LogLevel::Warning, text);
        case QtCriticalMsg:
        case QtFatalMsg: return Write(LogLevel::Error, text);
        }
    });
}

} // namespace Quillby::Log
