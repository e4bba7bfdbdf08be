#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// What the stand-ins for outside services were told, one JSON object a line in "Logs/services.jsonl" of the data
/// folder: {"time", "service", "action", "details"}. Nothing leaves the device.
namespace Quillby::ServiceLog {

/// A full file replaces the one before it, so the log never takes more than twice this.
constexpr qint64 MAX_FILE_SIZE = qint64{256} * 1024;

/// False when the entry could not be written.
bool Append(const QString& service, const QString& action, const QJsonObject& details = {});
/// The service's entries that are still kept, oldest first.
QList<QJsonObject> Read(const QString& service);

} // namespace Quillby::ServiceLog
