/*
 * Reads, writes, lists and hashes files for the content builder, turning failures to open or write
 * into exceptions.
 */
#include "base/Files.h"

#include "base/Problem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>

namespace Quillby::Files {

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Writing is buffered, so without the flush a full disk could go unnoticed until the file is
    // closed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        Fail(QString("cannot write %1: %2").arg(path, file.errorString()));
}

QStringList Under(const QString& folder, const QString& pattern)
{
    QStringList names;
    const QDir root(QFileInfo(folder).absoluteFilePath());
    // Hidden files are passed over, as the filter does not ask for them. The iterator promises no
    // order, hence the sorting below.
    for (QDirIterator files(root.path(), {pattern}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names << root.relativeFilePath(files.next());
    names.sort();
    return names;
}

QString Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace Quillby::Files
