#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Where the app keeps its files: in the user's XDG folders, or wholly under QUILLBY_DATA_DIR when that is set.
/// A folder comes into being with the first file written to it.
namespace Quillby::DataFolder {

QString Path();
QString File(const QString& relativePath);
/// For what can be fetched again.
QString CachePath();
/// For keys, which must not travel with a copy of the data they unlock.
QString KeyPath();

/// True when QUILLBY_DATA_DIR is set: the app then leaves no trace elsewhere on the device.
bool IsSelfContained();

/// Replaces the file in one step, so that a crash or a full disk leaves the old contents. A failure is logged.
bool Write(const QString& path, const QByteArray& contents, bool ownerOnly = false);
std::optional<QByteArray> Read(const QString& path);

} // namespace Quillby::DataFolder
