#pragma once

// Turns rows into JSON:API documents, and request bodies into attributes.

#include "ApiError.h"
#include "Database.h"

#include <QJsonArray>

namespace Quillby::Backend {

/// Limits on the lengths of texts, in characters.
namespace Lengths {
inline constexpr int NAME = 64;
inline constexpr int EMAIL = 254;
/// Of identifiers of content items, missed words and the like.
inline constexpr int WORD = 128;
} // namespace Lengths

/// The attributes of the resource that a request carries. An attribute that is absent or null yields
/// the fallback; one of another kind or out of bounds is refused with a 422 that points at it.
class Attributes {
public:
    explicit Attributes(QJsonObject values) : values{std::move(values)} {}
    /// Throws 400 unless the body is a document with one resource, and 422 for attributes that are
    /// not an object or a member whose name repeats within its object.
    static Attributes FromBody(const QByteArray& body);

    /// Text without NUL, of at most that many characters.
    QString Text(const char* name, int maxLength, const QString& fallback = {}) const;
    /// Throws "blank" when there is nothing but white space.
    QString RequiredText(const char* name, int maxLength, const QString& fallback = {}) const;
    /// Null when absent, to be stored as NULL.
    QJsonValue OptionalText(const char* name, int maxLength) const;
    /// ISO 8601 date and time, with optional fraction and zone; null when absent.
    QJsonValue OptionalDate(const char* name) const;
    /// A whole number from `min` to `max`.
    int Number(const char* name, int min, int max, int fallback) const;
    bool Flag(const char* name, bool fallback) const;
    /// One of `allowed`.
    QString Choice(const char* name, const QStringList& allowed, const QString& fallback) const;

private:
    /// Null when absent or null; throws "invalid" unless it has the kind asked for.
    QJsonValue Value(const char* name, QJsonValue::Type kind) const;

    const QJsonObject values;
};

/// A row as a resource object. Columns that are the backend's own business stay behind.
QJsonObject Resource(const QString& type, Row row);

/// A reply that lists resources, and includes what they relate to.
class ListDocument {
public:
    void Add(const QJsonObject& resource) { data.append(resource); }
    /// Gives `resource` a to-many relationship, and includes its rows.
    void Relate(QJsonObject& resource, const QString& relationship, const QString& type, const QList<Row>& rows);
    QJsonObject ToJson() const { return {{"data", data}, {"included", included}}; }

private:
    QJsonArray data;
    QJsonArray included;
};

QJsonObject Document(const QJsonObject& resource);
QJsonObject ErrorDocument(const ApiError& error);

} // namespace Quillby::Backend
