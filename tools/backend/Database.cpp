/*
 * Wraps one SQLite connection: opening it creates the file and tables, and statements then run
 * with bound values and yield rows keyed by column name. Query prepares, binds, steps and reads;
 * Find and One build on it and differ in what they make of an empty result. Bind and ReadRow
 * translate between JSON and SQLite types on the way in and out. Check turns a failed status into
 * an exception, on which Transaction undoes its work.
 */
#include "Database.h"

#include <QDateTime>
#include <QDir>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

namespace Quillby::Backend {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int BUSY_TIMEOUT_MS = 10'000;

// AUTOINCREMENT, because the app recognises learners and assignments by id: none may be used twice.
constexpr auto SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT UNIQUE COLLATE NOCASE,
        username TEXT UNIQUE COLLATE NOCASE,
        passwordHash TEXT,
        platform TEXT,
        legacyId TEXT NOT NULL,
        createdAt TEXT NOT NULL,
        updatedAt TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS sessions (
        tokenDigest TEXT PRIMARY KEY,
        userId INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);

    CREATE TABLE IF NOT EXISTS profiles (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        userId INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        name TEXT NOT NULL,
        avatar TEXT NOT NULL,
        coursePreference INTEGER NOT NULL,
        lessonsUnlocked BOOLEAN NOT NULL,
        gameRoomVisible BOOLEAN NOT NULL,
        lastCompletedActivity TEXT,
        lastPlayedActivity TEXT,
        lastPlayedActivityBeforeModal TEXT,
        createdAt TEXT NOT NULL,
        updatedAt TEXT NOT NULL,
        resetAt TEXT);

    CREATE TABLE IF NOT EXISTS activities (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        profileId INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        identifier TEXT NOT NULL,
        createdAt TEXT NOT NULL,
        updatedAt TEXT NOT NULL,
        UNIQUE (profileId, identifier));

    CREATE TABLE IF NOT EXISTS incorrectWords (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        profileId INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        identifier TEXT NOT NULL,
        word TEXT NOT NULL,
        gameType INTEGER NOT NULL,
        unit INTEGER NOT NULL,
        world INTEGER NOT NULL,
        count INTEGER NOT NULL,
        loggedAt TEXT,
        createdAt TEXT NOT NULL,
        updatedAt TEXT NOT NULL,
        UNIQUE (profileId, identifier, word, gameType, unit, world));

    CREATE TABLE IF NOT EXISTS assignments (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        profileId INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        name TEXT NOT NULL,
        startMessage TEXT NOT NULL,
        endMessage TEXT NOT NULL,
        completed BOOLEAN NOT NULL DEFAULT 0,
        createdAt TEXT NOT NULL,
        updatedAt TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS assignmentActivities (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        assignmentId INTEGER NOT NULL REFERENCES assignments ON DELETE CASCADE,
        identifier TEXT NOT NULL,
        completed BOOLEAN NOT NULL DEFAULT 0,
        createdAt TEXT NOT NULL,
        updatedAt TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS settings (
        id INTEGER PRIMARY KEY,
        identifier TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        value BOOLEAN NOT NULL);
    INSERT OR IGNORE INTO settings VALUES (1, 'zel-available', 'Spelling course available', 1);
)";

int Bind(sqlite3_stmt* statement, int index, const QJsonValue& value)
{
    if (value.isString()) {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take a copy, as text is gone when this function returns,
        // before the statement runs.
        return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (value.isBool())
        return sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
    // Numbers are bound as integers, like the numeric columns of the schema, so callers have to
    // pass whole ones.
    if (value.isDouble())
        return sqlite3_bind_int64(statement, index, value.toInteger());
    return sqlite3_bind_null(statement, index);
}

Row ReadRow(sqlite3_stmt* statement)
{
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const QString name = sqlite3_column_name(statement, column);
        const int type = sqlite3_column_type(statement, column);
        // A NULL column matches none of the branches and is left out of the row. SQLite stores
        // booleans as integers, so only the declared type tells them apart, and a column declared
        // BOOLEAN comes back as true or false.
        if (type == SQLITE_TEXT)
            row[name] = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        else if (type == SQLITE_INTEGER && qstrcmp(sqlite3_column_decltype(statement, column), "BOOLEAN") == 0)
            row[name] = sqlite3_column_int(statement, column) != 0;
        else if (type == SQLITE_INTEGER)
            row[name] = qint64{sqlite3_column_int64(statement, column)};
    }
    return row;
}

} // namespace

Database::Database(const QString& folder) : connection{nullptr, sqlite3_close}
{
    QDir{}.mkpath(folder);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(QDir{folder}.filePath("backend.sqlite").toUtf8(), &opened);
    // SQLite usually yields a handle even when opening fails. Taking it over before the check lets
    // Check read its message, and closes it when Check throws.
    connection.reset(opened);
    Check(status);
    // The subcommands write while the server runs.
    Check(sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS));
    // Runs at every opening, so each statement has to bear repeating. A column added to a CREATE
    // TABLE here does not reach a table that already exists. The foreign_keys setting belongs to
    // the connection and not the file; without it, ON DELETE CASCADE would do nothing.
    Execute(SCHEMA);
}

QList<Row> Database::Query(const char* sql, Values values)
{
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement of the text, which is why scripts go through Execute.
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer{statement, sqlite3_finalize};

    // Parameters count from 1. One that is used twice takes a single value: "VALUES (?1, ?2, ?3,
    // ?3)" needs three.
    for (int index = 1; const QJsonValue& value : values)
        Check(Bind(statement, index++, value));

    QList<Row> rows;
    int status = SQLITE_OK;
    // Stepping is also what carries out a write: an INSERT without RETURNING goes straight to
    // SQLITE_DONE. Any other end, such as a violated constraint, throws below.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.append(ReadRow(statement));
    Check(status);
    return rows;
}

std::optional<Row> Database::Find(const char* sql, Values values)
{
    // All rows are read and the first is kept, so where several can match, the statement needs an
    // ORDER BY.
    const QList<Row> rows = Query(sql, values);
    return rows.isEmpty() ? std::nullopt : std::optional{rows.first()};
}

// For statements that must yield a row, such as INSERT with RETURNING; no row is an error here,
// where Find gives nullopt.
Row Database::One(const char* sql, Values values)
{
    const QList<Row> rows = Query(sql, values);
    if (rows.isEmpty())
        throw std::runtime_error{"Database: the statement yielded no row"};
    return rows.first();
}

void Database::Transaction(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock at the start, where the busy timeout applies. A transaction
    // that began by reading could fail at its first write if another connection had written
    // meanwhile. Transactions do not nest: SQLite refuses a second BEGIN, which throws.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Bypasses Execute, so that a failing rollback cannot replace the exception that is passed
        // on. A failed COMMIT ends here too.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Execute(const char* script)
{
    Check(sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr));
}

void Database::Check(int status) const
{
    // The message is that of the connection's latest call, so a status has to be checked before
    // another call is made.
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error{std::string{"Database: "} + sqlite3_errmsg(connection.get())};
}

QString Timestamp()
{
    using namespace std::chrono;
    constexpr qint64 PER_SECOND = 1'000'000;
    // 5'000'042 microseconds split into 5 seconds and a rest of 42, giving
    // "1970-01-01T00:00:05.000042Z". The padding to six digits keeps the text in the order of time
    // when sorted.
    const qint64 now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(now / PER_SECOND, Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss") +
           QString::asprintf(".%06lldZ", now % PER_SECOND);
}

} // namespace Quillby::Backend
