/*
 * Resolves file names against the data folder and reports a failed operation as a FileError. The
 * typed forms in the header end up in the same byte functions, so they share their checks and
 * messages. The asynchronous pair calls the plain Save and Load and adds only a wait for a frame,
 * after the write or before the read.
 */
#include "core/persistence/Persistence.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/device/DataFolder.h"

#include <QDir>

namespace Quillby::Persistence {

void CreateDirectories(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (!QDir{}.mkpath(DataFolder::File(folder)))
            throw FileError{"Cannot create the folder " + folder};
    }
}

bool Exists(const QString& fileName)
{
    return QFile::exists(DataFolder::File(fileName));
}

bool Delete(const QString& fileName)
{
    if (!Exists(fileName))
        return false;
    if (!QFile::remove(DataFolder::File(fileName)))
        throw FileError{"Cannot delete " + fileName};
    return true;
}

void Save(const QByteArray& bytes, const QString& fileName)
{
    const QString path = DataFolder::File(fileName);
    if (!QFileInfo{path}.dir().exists())
        throw FileError{"Cannot find the folder of " + fileName};
    if (!DataFolder::Write(path, bytes))
        throw FileError{"Cannot save " + fileName};
}

Task<> SaveAsync(QByteArray bytes, QString fileName)
{
    Save(bytes, fileName);
    co_await NextFrame();
}

QByteArray Load(const QString& fileName)
{
    // Existence is checked only once the read has failed, and only to choose the wording of the
    // error.
    if (const std::optional<QByteArray> bytes = DataFolder::Read(DataFolder::File(fileName)))
        return *bytes;
    throw FileError{(Exists(fileName) ? "Cannot read " : "Cannot find ") + fileName};
}

// The name is taken by value because it is still needed after the wait, when the caller's string
// may be gone.
Task<QByteArray> LoadAsync(QString fileName)
{
    co_await NextFrame();
    co_return Load(fileName);
}

void SetAside(const QString& fileName, const std::exception& reason)
{
    QString newName = fileName + ".unreadable";
    // With "a.json.unreadable" and "a.json.unreadable-2" taken, the loop stops at
    // "a.json.unreadable-3".
    for (int attempt = 2; Exists(newName); ++attempt)
        newName = Format("{}.unreadable-{}", fileName, attempt);

    Log::Error("Persistence: {} is unreadable. {}", fileName, reason.what());
    if (QDir{}.rename(DataFolder::File(fileName), DataFolder::File(newName)))
        Log::Warning("Persistence: it is kept as {}", newName);
}

} // namespace Quillby::Persistence
