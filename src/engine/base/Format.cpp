/*
 * Runs fmt over a UTF-8 copy of the pattern and turns a format error into a log entry, so the
 * caller gets text either way.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"

namespace Quillby {

QString Detail::FormatArguments(const QString& pattern, fmt::format_args arguments)
{
    try {
        return QString::fromStdString(fmt::vformat(pattern.toStdString(), arguments));
    } catch (const fmt::format_error& error) {
        Log::Write(LogLevel::Error, "Cannot format \"" + pattern + "\": " + error.what());
        return pattern;
    }
}

} // namespace Quillby
