#pragma once

// Text formatting with "{}" and "{0}" placeholders, for QString as for everything else.

#include <QString>
#include <QUrl>
#include <fmt/format.h>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    auto format(const QString& text, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(text.toStdString(), context);
    }
};

template <>
struct fmt::formatter<QUrl> : fmt::formatter<QString> {
    auto format(const QUrl& url, fmt::format_context& context) const
    {
        return fmt::formatter<QString>::format(url.toString(), context);
    }
};

namespace Quillby {

namespace Detail {
QString FormatArguments(const QString& pattern, fmt::format_args arguments);
}

/// The pattern may come from a translation table, so a malformed one is logged and returned as it stands.
template <class... Args>
QString Format(const QString& pattern, const Args&... arguments)
{
    return Detail::FormatArguments(pattern, fmt::make_format_args(arguments...));
}

} // namespace Quillby
