#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace Quillby::Backend {

/// A row by column name. Columns are named as the attributes they become; NULLs are left out.
using Row = QJsonObject;

/// The backend's SQLite file. Statements are literals and values are bound, so no input becomes SQL.
/// Failures are thrown as std::runtime_error. One thread may use it at a time.
class Database {
public:
    using Values = std::initializer_list<QJsonValue>;

    /// Opens the database in that folder, creating both when needed.
    explicit Database(const QString& folder);

    QList<Row> Query(const char* sql, Values values = {});
    std::optional<Row> Find(const char* sql, Values values);
    /// For a statement that always yields a row, such as INSERT ... RETURNING.
    Row One(const char* sql, Values values);

    /// Keeps all of what `work` changes, or none of it when it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Execute(const char* script);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// The current time as it is stored and sent: ISO 8601 in UTC, with microseconds.
QString Timestamp();

} // namespace Quillby::Backend
