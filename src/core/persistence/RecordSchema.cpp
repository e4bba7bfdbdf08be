/*
 * Links record schemas into a tree of subtypes and converts single attribute values to and from
 * JSON. The Write and Read overloads are picked by the member's type through RecordAttribute, so a
 * new kind of attribute needs one of each.
 */
#include "core/persistence/RecordSchema.h"

#include "core/persistence/JsonApi.h"

#include <QVariant>

namespace Quillby {

const RecordSchema& RecordSchema::Extend(RecordSchema subtype) const
{
    // The subtype gets copies of the inherited members, placed before its own. Members added to
    // the parent afterwards do not reach it.
    subtype.attributes.insert(subtype.attributes.begin(), attributes.begin(), attributes.end());
    subtype.relationships.insert(subtype.relationships.begin(), relationships.begin(), relationships.end());
    // Each subtype has its own allocation, so the returned reference stays valid when the list
    // grows.
    return *subtypes.emplace_back(std::make_shared<const RecordSchema>(std::move(subtype)));
}

const RecordSchema* RecordSchema::FindSubtype(const QString& name) const
{
    for (const auto& subtype : subtypes) {
        // Searches depth first. The schema on which the search starts is not compared itself.
        if (const RecordSchema* found = subtype->type == name ? subtype.get() : subtype->FindSubtype(name))
            return found;
    }
    return nullptr;
}

namespace AttributeValue {

QJsonValue Write(int value)
{
    return value;
}

QJsonValue Write(bool value)
{
    return value;
}

QJsonValue Write(const QString& value)
{
    // Only a null string counts as absent; an empty one is written as "".
    return value.isNull() ? QJsonValue{QJsonValue::Undefined} : QJsonValue{value};
}

QJsonValue Write(const DateTime& value)
{
    return value.ToString();
}

QJsonValue Write(const std::optional<DateTime>& value)
{
    return value ? Write(*value) : QJsonValue{QJsonValue::Undefined};
}

void Read(const QJsonValue& json, int& value)
{
    QString digits;
    // Going through text accepts both 12 and "12", while 1.5 and 3000000000 fail in toInt.
    Read(json, digits);
    bool isInteger = false;
    value = digits.toInt(&isInteger);
    if (!isInteger)
        throw JsonApiError{"Expected a 32-bit integer."};
}

void Read(const QJsonValue& json, bool& value)
{
    if (!json.isBool())
        throw JsonApiError{"Expected true or false."};
    value = json.toBool();
}

void Read(const QJsonValue& json, QString& value)
{
    if (!json.isString() && !json.isDouble())
        throw JsonApiError{"Expected a text or a number."};
    const QString text = json.toVariant().toString();
    // A null string would be left out by the next Write, so an empty text is kept as empty but not
    // null.
    value = text.isNull() ? QString{""} : text;
}

void Read(const QJsonValue& json, DateTime& value)
{
    const std::optional<DateTime> date = DateTime::Parse(json.toString());
    if (!date)
        throw JsonApiError{"Expected an ISO 8601 date."};
    value = *date;
}

void Read(const QJsonValue& json, std::optional<DateTime>& value)
{
    Read(json, value.emplace());
}

} // namespace AttributeValue
} // namespace Quillby
