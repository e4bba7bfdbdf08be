#pragma once

// Turns rows into JSON:API documents, and request bodies into attributes.

#include "ApiError.h"
#include "Database.h"

#include <QJsonArray>

namespace Quillby::Backend {

/// The attributes of the resource that a request carries.
class Attributes {
public:
    explicit Attributes(QJsonObject values) : values{std::move(values)} {}
    /// Throws 400 unless the body is a document with one resource.
    static Attributes FromBody(const QByteArray& body);

    // An attribute that is absent, or of another kind, yields the fallback.
    QString Text(const char* name, const QString& fallback = {}) const { return values[name].toString(fallback); }
    int Number(const char* name, int fallback = 0) const { return values[name].toInt(fallback); }
    bool Flag(const char* name, bool fallback) const { return values[name].toBool(fallback); }
    /// Null when absent, to be stored as NULL.
    QJsonValue OptionalText(const char* name) const { return values[name].isString() ? values[name] : QJsonValue{}; }
    /// Throws "blank" when there is nothing but white space.
    QString RequiredText(const char* name, const QString& fallback = {}) const;

private:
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
