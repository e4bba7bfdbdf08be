/*
 * Copies each message from the log's event into a vector, in order of arrival, and answers
 * questions by filtering it.
 */
#pragma once

#include "engine/base/Log.h"
#include "support/Printers.h"

namespace Quillby {

/// Keeps what is logged while it lives.
class LogRecorder {
public:
    LogRecorder()
    {
        Log::OnMessage().Subscribe(lifetime, [this](const LogMessage& message) { messages.push_back(message); });
    }

    // The comparison relies on LogLevel rising with severity.
    QStringList Texts(LogLevel atLeast = LogLevel::Info) const
    {
        QStringList texts;
        for (const LogMessage& message : messages) {
            if (message.level >= atLeast)
                texts << message.text;
        }
        return texts;
    }

    /// Warnings and worse.
    QStringList Problems() const { return Texts(LogLevel::Warning); }
    /// Warnings alone.
    QStringList Warnings() const
    {
        QStringList texts;
        for (const LogMessage& message : messages) {
            if (message.level == LogLevel::Warning)
                texts << message.text;
        }
        return texts;
    }
    // Searches from Info upwards, case-sensitively.
    bool Contains(const QString& fragment) const { return !Texts().filter(fragment).isEmpty(); }
    void Clear() { messages.clear(); }

private:
    std::vector<LogMessage> messages;
    // Declared after `messages`, so it is destroyed first, and the subscription tied to it does
    // not outlast the vector that the handler fills.
    Lifetime lifetime;
};

} // namespace Quillby
