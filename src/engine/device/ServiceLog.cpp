/*
 * Appends each entry as one compact JSON line, and moves the current file aside when the next line
 * would push it past the limit. Read takes the older file before the current one, which keeps
 * entries in the order they were appended.
 */
#include "engine/device/ServiceLog.h"

#include "engine/device/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>

namespace Quillby::ServiceLog {

namespace {

QString CurrentFile()
{
    return DataFolder::File("Logs/services.jsonl");
}

QString PreviousFile()
{
    return DataFolder::File("Logs/services.1.jsonl");
}

} // namespace

bool Append(const QString& service, const QString& action, const QJsonObject& details)
{
    const QJsonObject entry{{"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                            {"service", service},
                            {"action", action},
                            {"details", details}};
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    if (line.size() > MAX_FILE_SIZE)
        return false;

    const QFileInfo current(CurrentFile());
    // A sum equal to the limit still fits: 262,044 bytes and a line of 100 make 262,144, while one
    // byte more moves the file first.
    if (current.size() + line.size() > MAX_FILE_SIZE) {
        // QFile::rename does not overwrite, so the older file has to go first.
        QFile::remove(PreviousFile());
        if (!QFile::rename(current.filePath(), PreviousFile()))
            return false;
    }

    QDir().mkpath(current.path());
    QFile file(current.filePath());
    return file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner) && file.write(line) == line.size() &&
           file.flush();
}

QList<QJsonObject> Read(const QString& service)
{
    QList<QJsonObject> entries;
    for (const QString& path : {PreviousFile(), CurrentFile()}) {
        // The blank piece after the last newline parses to an empty object, which has no service
        // and so is skipped.
        for (const QByteArray& line : DataFolder::Read(path).value_or("").split('\n')) {
            if (const QJsonObject entry = QJsonDocument::fromJson(line).object(); entry["service"] == service)
                entries.append(entry);
        }
    }
    return entries;
}

} // namespace Quillby::ServiceLog
