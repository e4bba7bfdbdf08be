/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they stand in the global
 * namespace, where Qt's types are, and not in Quillby.
 */
#pragma once

// How failed expectations show Qt's values.

#include <QString>
#include <QUrl>
#include <QVector3D>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QUrl& url, std::ostream* out)
{
    PrintTo(url.toString(), out);
}
inline void PrintTo(const QVector3D& v, std::ostream* out)
{
    *out << '(' << v.x() << ", " << v.y() << ", " << v.z() << ')';
}
inline void PrintTo(const QVector2D& v, std::ostream* out)
{
    *out << '(' << v.x() << ", " << v.y() << ')';
}
