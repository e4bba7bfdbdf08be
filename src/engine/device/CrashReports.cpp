/*
 * Keeps no state of its own: each value set is one more log entry, and a lookup reads the entries
 * again.
 */
#include "engine/device/CrashReports.h"

#include "engine/device/ServiceLog.h"

namespace Quillby::CrashReports {

static constexpr auto SERVICE = "crash-reports";

void SetMetadata(const QString& key, const QString& value)
{
    ServiceLog::Append(SERVICE, "metadata", {{key, value}});
}

QString Metadata(const QString& key)
{
    QString value;
    // An entry without the key falls back to the value so far, so the last one that has it wins.
    for (const QJsonObject& entry : ServiceLog::Read(SERVICE))
        value = entry["details"][key].toString(value);
    return value;
}

} // namespace Quillby::CrashReports
