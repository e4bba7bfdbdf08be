#include "WireFormat.h"

#include <QJsonDocument>

namespace Quillby::Backend {

Attributes Attributes::FromBody(const QByteArray& body)
{
    const QJsonValue data = QJsonDocument::fromJson(body)["data"];
    if (!data.isObject())
        throw ApiError{400, "malformed", "The body is not a JSON:API document with one resource."};
    return Attributes{data["attributes"].toObject()};
}

QString Attributes::RequiredText(const char* name, const QString& fallback) const
{
    QString text = Text(name, fallback);
    if (text.trimmed().isEmpty())
        throw ApiError::Invalid(name, "blank");
    return text;
}

QJsonObject Resource(const QString& type, Row row)
{
    const QString id = QString::number(row.take("id").toInteger());
    for (const char* column : {"passwordHash", "userId", "profileId", "assignmentId"})
        row.remove(column);
    return {{"type", type}, {"id", id}, {"attributes", row}};
}

void ListDocument::Relate(QJsonObject& resource, const QString& relationship, const QString& type,
                          const QList<Row>& rows)
{
    QJsonArray identifiers;
    for (const Row& row : rows) {
        const QJsonObject related = Resource(type, row);
        identifiers.append(QJsonObject{{"type", type}, {"id", related["id"]}});
        included.append(related);
    }
    QJsonObject relationships = resource["relationships"].toObject();
    relationships[relationship] = QJsonObject{{"data", identifiers}};
    resource["relationships"] = relationships;
}

QJsonObject Document(const QJsonObject& resource)
{
    return {{"data", resource}};
}

QJsonObject ErrorDocument(const ApiError& error)
{
    QJsonObject object{{"status", QString::number(error.status)},
                       {"code", error.code},
                       {"title", "The request was refused"},
                       {"detail", error.what()}};
    if (!error.pointer.isEmpty())
        object["source"] = QJsonObject{{"pointer", error.pointer}};
    return {{"errors", QJsonArray{object}}};
}

} // namespace Quillby::Backend
