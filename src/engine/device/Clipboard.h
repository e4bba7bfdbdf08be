#pragma once

#include <QClipboard>
#include <QGuiApplication>

/// The system's clipboard, as plain text.
namespace Quillby::Clipboard {

inline QString Text()
{
    return QGuiApplication::clipboard()->text();
}

inline void SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace Quillby::Clipboard
