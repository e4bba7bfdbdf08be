/*
 * Converts records to JSON:API documents and back, led by the RecordSchema of each type. Writer
 * turns a record into a resource, puts identifiers in place of its related records, and adds each
 * of those to "included" when it first meets it. Reader indexes "included" by type and id in its
 * constructor, and Record then follows the identifiers through that index recursively. A Writer
 * remembers the ids it has given out, so one instance serves one document.
 */
#include "core/persistence/JsonApi.h"

#include "core/persistence/RecordSchema.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quillby::JsonApi {
namespace {

constexpr QLatin1StringView SUBTYPE_KEY{"$type"};
// Parts a record's own id from a count that is valid only within one document; Record cuts the
// count off again.
constexpr char REPEAT_MARK = '#';

class Writer {
public:
    QJsonObject Resource(const IWebData& record, const RecordSchema& declared)
    {
        const RecordSchema& schema = record.Schema();
        // This registers the record before its relationships are followed, so a relationship that
        // leads back here finds it known and the recursion ends.
        QJsonObject resource = Identifier(record, declared);

        QJsonObject attributes;
        // Schemas are compared by address, so a type must return the same object each time. The
        // resource's "type" names the declared type, and a subtype is therefore told by an
        // attribute.
        if (&schema != &declared)
            attributes.insert(SUBTYPE_KEY, schema.type);
        for (const RecordAttribute& attribute : schema.attributes)
            attributes.insert(attribute.name, attribute.write(record));
        resource.insert("attributes", attributes);

        QJsonObject relationships;
        for (const RecordRelationship& relationship : schema.relationships) {
            QJsonArray identifiers;
            // The entries are dereferenced, so a relationship must not yield a null record.
            for (const auto& related : relationship.get(record))
                identifiers.append(Include(*related, *relationship.declared));
            // An empty list is still written, as an empty array, while an empty single
            // relationship is left out.
            if (relationship.isList)
                relationships.insert(relationship.name, QJsonObject{{"data", identifiers}});
            else if (!identifiers.isEmpty())
                relationships.insert(relationship.name, QJsonObject{{"data", identifiers.first()}});
        }
        if (!relationships.isEmpty())
            resource.insert("relationships", relationships);
        return resource;
    }

    QByteArray Document(const QJsonValue& data) const
    {
        QJsonObject document{{"data", data}};
        if (!included.isEmpty())
            document.insert("included", included);
        return QJsonDocument{document}.toJson(QJsonDocument::Compact);
    }

private:
    QJsonObject Include(const IWebData& record, const RecordSchema& declared)
    {
        // Has to be asked before Identifier runs, because that enters the record in `wireIds`.
        if (!wireIds.contains(&record))
            included.append(Resource(record, declared));
        return Identifier(record, declared);
    }

    QJsonObject Identifier(const IWebData& record, const RecordSchema& declared)
    {
        // Records are told apart by address. Two new ones of the same type both have id 0, so the
        // first is written as "0" and the second as "0#2"; the same record gets the same text each
        // time.
        QString& wireId = wireIds[&record];
        if (wireId.isEmpty()) {
            wireId = QString::number(record.id);
            if (const int use = ++uses[{declared.type, record.id}]; use > 1)
                wireId += REPEAT_MARK + QString::number(use);
        }
        return {{"type", declared.type}, {"id", wireId}};
    }

    QJsonArray included;
    // The keys are plain addresses, so the records must outlive the Writer.
    QHash<const IWebData*, QString> wireIds;
    QHash<std::pair<QString, int>, int> uses;
};

bool IsAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

/// What is absent passes for empty. What has another type must not, or a record would quietly lose its contents.
QJsonValue Optional(const QJsonValue& value, QJsonValue::Type type)
{
    if (!IsAbsent(value) && value.type() != type)
        throw JsonApiError{"A member of the document has the wrong type."};
    return value;
}

QJsonObject ObjectIn(const QJsonValue& value)
{
    return Optional(value, QJsonValue::Object).toObject();
}

// An exact name wins. Otherwise the first member that differs only in case is taken, so "username"
// also answers to "userName".
QJsonValue Member(const QJsonObject& object, const QString& name)
{
    if (const auto exact = object.constFind(name); exact != object.constEnd())
        return *exact;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        if (member.key().compare(name, Qt::CaseInsensitive) == 0)
            return *member;
    }
    return QJsonValue::Undefined;
}

class Reader {
public:
    explicit Reader(const QByteArray& json) : document{Parse(json)}
    {
        const QJsonArray resources = Optional(document["included"], QJsonValue::Array).toArray();
        // Of two resources with the same type and id, the later replaces the earlier.
        for (const QJsonValue& resource : resources)
            included.insert(KeyOf(ObjectIn(resource)), resource);
    }

    QJsonValue Data() const { return document["data"]; }

    std::shared_ptr<IWebData> Record(const QJsonValue& resource, const RecordSchema& declared) const
    {
        const auto [type, wireId] = KeyOf(resource);
        // KeyOf puts the type in lower case, so a declared type has to be in lower case to match.
        if (type != declared.type)
            throw JsonApiError{"Expected a resource of type \"" + declared.type.toStdString() + "\"."};

        const QJsonObject attributes = ObjectIn(resource["attributes"]);
        const RecordSchema* subtype = declared.FindSubtype(attributes[SUBTYPE_KEY].toString());
        // Without a subtype that the schema knows, the resource is read as the declared type.
        const RecordSchema& schema = subtype ? *subtype : declared;

        std::shared_ptr<IWebData> record = schema.create();
        // "12#2" is read as 12. Without an id the record keeps the one it was created with.
        if (!wireId.isEmpty())
            AttributeValue::Read(wireId.section(REPEAT_MARK, 0, 0), record->id);
        for (const RecordAttribute& attribute : schema.attributes) {
            // An absent or null attribute is skipped, which leaves the record's default in place.
            if (const QJsonValue value = Member(attributes, attribute.name); !IsAbsent(value))
                attribute.read(*record, value);
        }
        const QJsonObject relationships = ObjectIn(resource["relationships"]);
        for (const RecordRelationship& relationship : schema.relationships)
            ReadRelated(*record, relationship, ObjectIn(Member(relationships, relationship.name)).value("data"));
        return record;
    }

private:
    using Key = std::pair<QString, QString>;

    // Resources and the identifiers that point to them must give equal keys, so both pass through
    // here. A missing type or id becomes an empty string.
    static Key KeyOf(const QJsonValue& resource)
    {
        QString id;
        if (!IsAbsent(resource["id"]))
            AttributeValue::Read(resource["id"], id);
        return {Optional(resource["type"], QJsonValue::String).toString().toLower(), id};
    }

    /// A related resource that is not included is known by its id alone.
    void ReadRelated(IWebData& record, const RecordRelationship& relationship, const QJsonValue& linkage) const
    {
        if (IsAbsent(linkage))
            return;
        // A single identifier is treated as a list of one.
        const QJsonArray identifiers = linkage.isArray() ? linkage.toArray() : QJsonArray{linkage};
        // If the index has no match, the identifier itself is read as the resource. Each reference
        // creates a record of its own, even when two name the same resource.
        for (const QJsonValue& identifier : identifiers)
            relationship.add(record, Record(included.value(KeyOf(identifier), identifier), *relationship.declared));
    }

    const QJsonObject document;
    QHash<Key, QJsonValue> included;
};

} // namespace

QJsonObject Parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonApiError{"Invalid JSON: " + error.errorString().toStdString() + '.'};
    // An array at the top is valid JSON but cannot hold "data", so it is refused too.
    if (!document.isObject())
        throw JsonApiError{"Expected a JSON object."};
    return document.object();
}

QByteArray Detail::WriteOne(const IWebData* record, const RecordSchema& declared)
{
    Writer writer;
    // A null record is written as a bare JSON null, with no document around it.
    return record ? writer.Document(writer.Resource(*record, declared)) : "null";
}

QByteArray Detail::WriteList(const RecordList<IWebData>& records, const RecordSchema& declared)
{
    // One Writer for the whole list, so that a related record shared by several entries is
    // included once and repeated ids stay distinct. The entries must not be null.
    Writer writer;
    QJsonArray resources;
    for (const auto& record : records)
        resources.append(writer.Resource(*record, declared));
    return writer.Document(resources);
}

std::shared_ptr<IWebData> Detail::ReadOne(const QByteArray& json, const RecordSchema& declared)
{
    const Reader reader{json};
    return reader.Record(reader.Data(), declared);
}

RecordList<IWebData> Detail::ReadList(const QByteArray& json, const RecordSchema& declared)
{
    const Reader reader{json};
    // Checked here because toArray would turn anything else into an empty list, and a wrong answer
    // would pass for no records.
    if (!reader.Data().isArray())
        throw JsonApiError{"Expected a list of resources."};
    RecordList<IWebData> records;
    for (const auto resources = reader.Data().toArray(); const QJsonValue& resource : resources)
        records.push_back(reader.Record(resource, declared));
    return records;
}

} // namespace Quillby::JsonApi
