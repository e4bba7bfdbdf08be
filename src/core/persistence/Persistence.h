#pragma once

#include "core/persistence/JsonApi.h"
#include "engine/async/Task.h"
#include "engine/base/Errors.h"

#include <QStringList>

namespace Quillby {

/// A file could not be read or written.
class FileError : public Exception {
public:
    using Exception::Exception;
};

/// The app's file store. Names are relative to the data folder, as in "User/user.json".
///
/// A save replaces its file atomically, so an interruption leaves the old content or the new. Failures
/// are thrown, as FileError or JsonApiError. In the typed forms `Data` is `std::shared_ptr<Record>` or
/// `RecordList<Record>`.
namespace Persistence {

void CreateDirectories(const QStringList& folders);
bool Exists(const QString& fileName);
/// False when there was no such file.
bool Delete(const QString& fileName);

/// The file's folder must exist.
void Save(const QByteArray& bytes, const QString& fileName);
/// Writes at once, so that saves never overtake one another, and resumes in the next frame.
Task<> SaveAsync(QByteArray bytes, QString fileName);
QByteArray Load(const QString& fileName);
/// Reads in the next frame, so that no save can come between the reading and the caller.
Task<QByteArray> LoadAsync(QString fileName);

/// Logs why a file is unreadable and renames it out of the way, never over an earlier one.
void SetAside(const QString& fileName, const std::exception& reason);

template <typename Record>
void Save(const std::shared_ptr<Record>& data, const QString& fileName)
{
    if (!data)
        throw ArgumentException{"Cannot save a null object."};
    Save(JsonApi::Serialize(data), fileName);
}

template <typename Record>
void Save(const RecordList<Record>& data, const QString& fileName)
{
    Save(JsonApi::Serialize(data), fileName);
}

template <typename Data>
Task<> SaveAsync(const Data& data, const QString& fileName)
{
    return SaveAsync(JsonApi::Serialize(data), fileName);
}

template <typename Data>
Data Load(const QString& fileName)
{
    return JsonApi::Deserialize<Data>(Load(fileName));
}

template <typename Data>
Task<Data> LoadAsync(QString fileName)
{
    co_return JsonApi::Deserialize<Data>(co_await LoadAsync(fileName));
}

/// For the files that the app can start without: yields empty data for a missing file, and for an
/// unreadable one after setting it aside.
template <typename Data>
Task<Data> LoadOrSetAside(QString fileName)
{
    try {
        if (Exists(fileName))
            co_return co_await LoadAsync<Data>(fileName);
    } catch (const std::runtime_error& error) {
        SetAside(fileName, error);
    }
    co_return Data{};
}

} // namespace Persistence
} // namespace Quillby
