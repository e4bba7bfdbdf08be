/*
 * Chooses the app's folders and does its whole-file reads and writes. Path, CachePath and KeyPath
 * all go through Locate, where the environment variable decides between the XDG folders and one
 * common root.
 */
#include "engine/device/DataFolder.h"

#include "engine/base/Log.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace Quillby::DataFolder {

namespace {

constexpr auto ROOT_VARIABLE = "QUILLBY_DATA_DIR";

QString Locate(QStandardPaths::StandardLocation standard, const QString& underRoot)
{
    if (!IsSelfContained())
        return QStandardPaths::writableLocation(standard) + "/quillby";
    // A root of "/tmp/q" gives "/tmp/q/Cache" for "Cache" and plain "/tmp/q" for ".". A relative
    // root counts from the working directory.
    return QDir::cleanPath(QDir(qEnvironmentVariable(ROOT_VARIABLE)).absoluteFilePath(underRoot));
}

} // namespace

QString Path()
{
    return Locate(QStandardPaths::GenericDataLocation, ".");
}

QString File(const QString& relativePath)
{
    return Path() + '/' + relativePath;
}

QString CachePath()
{
    return Locate(QStandardPaths::GenericCacheLocation, "Cache");
}

QString KeyPath()
{
    return Locate(QStandardPaths::GenericConfigLocation, "Keys");
}

bool IsSelfContained()
{
    // A variable that is set but empty counts as not set.
    return !qEnvironmentVariableIsEmpty(ROOT_VARIABLE);
}

bool Write(const QString& path, const QByteArray& contents, bool ownerOnly)
{
    // If the folder cannot be made, the open below fails and reports it.
    QDir().mkpath(QFileInfo(path).path());
    // The contents go to a temporary file that replaces the target on commit. Permissions are
    // narrowed before the first byte is written.
    QSaveFile file(path);
    // commit() overlooks a failure of its own last flush, and on a full disk would put an empty file in place.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       (!ownerOnly || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                       file.write(contents) == contents.size() && file.flush() && file.commit();
    if (!saved)
        Log::Error("Cannot save {}: {}", path, file.errorString());
    return saved;
}

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    // An empty file gives an empty array; nullopt means that the file could not be opened.
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

} // namespace Quillby::DataFolder
