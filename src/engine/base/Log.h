#pragma once

// The log stream. Messages go to standard error and to every subscriber; Qt's own messages join them.

#include "engine/async/Event.h"
#include "engine/base/Format.h"

#include <exception>

namespace Quillby {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    QString text;
    /// The calls that led to an error or exception; empty for the milder levels.
    QString stackTrace;
};

namespace Log {

/// Raised on the main thread for each message. What a subscriber itself logs is printed but not raised.
Event<const LogMessage&>& OnMessage();

void Write(LogLevel level, const QString& text);

/// Writes the text as it stands when there are no arguments, so that it may hold braces.
template <LogLevel level>
struct Writer {
    void operator()(const QString& text) const { Write(level, text); }

    template <class... Args>
    void operator()(const QString& pattern, const Args&... arguments) const
    {
        Write(level, Format(pattern, arguments...));
    }
};

inline constexpr Writer<LogLevel::Info> Info;
inline constexpr Writer<LogLevel::Warning> Warning;
inline constexpr Writer<LogLevel::Error> Error;

void Exception(const std::exception_ptr& exception);

/// Messages below this level are not printed. Subscribers get them all the same.
void SetPrintLevel(LogLevel level);

void CaptureQtMessages();

} // namespace Log

/// Runs `action` and logs what it throws. For every place where Qt or the frame loop calls into the app.
template <class Action>
void Guarded(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Quillby
