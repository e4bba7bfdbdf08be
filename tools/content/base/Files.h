#pragma once

#include <QByteArray>
#include <QStringList>

/// Whole-file reading and writing, which throw when they fail.
namespace Quillby::Files {

QByteArray Read(const QString& path);
void Write(const QString& path, const QByteArray& bytes);
/// The files under a folder at any depth, relative to it and sorted. Empty when there is no such folder.
QStringList Under(const QString& folder, const QString& pattern = "*");
QString Sha256(const QByteArray& bytes);

} // namespace Quillby::Files
