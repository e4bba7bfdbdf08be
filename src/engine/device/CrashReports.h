#pragma once

#include <QString>

/// Stands in for a crash-report service: the metadata that a report would carry goes to the service log.
namespace Quillby::CrashReports {

void SetMetadata(const QString& key, const QString& value);
/// The value that the log last recorded for the key; empty when it has none.
QString Metadata(const QString& key);

} // namespace Quillby::CrashReports
