#pragma once

#include "core/persistence/DateTime.h"
#include "core/persistence/IWebData.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

namespace Quillby {

/// The JSON form of each kind of attribute. An absent value is written as undefined, which leaves
/// it out; reading a value of the wrong kind throws JsonApiError.
namespace AttributeValue {

QJsonValue Write(int value);
QJsonValue Write(bool value);
QJsonValue Write(const QString& value);
QJsonValue Write(const DateTime& value);
QJsonValue Write(const std::optional<DateTime>& value);

void Read(const QJsonValue& json, int& value);
void Read(const QJsonValue& json, bool& value);
void Read(const QJsonValue& json, QString& value);
void Read(const QJsonValue& json, DateTime& value);
void Read(const QJsonValue& json, std::optional<DateTime>& value);

} // namespace AttributeValue

/// A member that holds a plain value. A const member is written but never read back.
struct RecordAttribute {
    template <typename Record, typename Value>
    RecordAttribute(const char* name, Value Record::* member)
        : name{name}, write{[member](const IWebData& record) {
              return AttributeValue::Write(static_cast<const Record&>(record).*member);
          }},
          read{[=](IWebData& record, const QJsonValue& json) {
              if constexpr (!std::is_const_v<Value>)
                  AttributeValue::Read(json, static_cast<Record&>(record).*member);
          }}
    {
    }

    QString name;
    std::function<QJsonValue(const IWebData&)> write;
    std::function<void(IWebData&, const QJsonValue&)> read;
};

/// A member that holds another record, or a list of them.
struct RecordRelationship {
    template <typename Record, typename Related>
    RecordRelationship(const char* name, std::shared_ptr<Related> Record::* member)
        : name{name}, declared{&Related::TypeSchema()}, isList{false}, get{[member](const IWebData& record) {
              const auto& related = static_cast<const Record&>(record).*member;
              return related ? RecordList<IWebData>{related} : RecordList<IWebData>{};
          }},
          add{[member](IWebData& record, const std::shared_ptr<IWebData>& related) {
              static_cast<Record&>(record).*member = std::static_pointer_cast<Related>(related);
          }}
    {
    }

    template <typename Record, typename Related>
    RecordRelationship(const char* name, RecordList<Related> Record::* member)
        : name{name}, declared{&Related::TypeSchema()}, isList{true}, get{[member](const IWebData& record) {
              const auto& related = static_cast<const Record&>(record).*member;
              return RecordList<IWebData>(related.begin(), related.end());
          }},
          add{[member](IWebData& record, const std::shared_ptr<IWebData>& related) {
              (static_cast<Record&>(record).*member).push_back(std::static_pointer_cast<Related>(related));
          }}
    {
    }

    QString name;
    const RecordSchema* declared;
    bool isList;
    std::function<RecordList<IWebData>(const IWebData&)> get;
    std::function<void(IWebData&, const std::shared_ptr<IWebData>&)> add;
};

/// Tells the serializer how one record type is made and what it holds.
struct RecordSchema {
    template <typename Record>
    static std::shared_ptr<IWebData> Make()
    {
        return std::make_shared<Record>();
    }

    /// Derives the schema of a subtype, which a document selects by naming it in "$type". Nothing
    /// else can be selected that way.
    const RecordSchema& Extend(RecordSchema subtype) const;

    /// The subtype of that name at any depth, or none.
    const RecordSchema* FindSubtype(const QString& name) const;

    QString type;
    std::shared_ptr<IWebData> (*create)() = nullptr;
    std::vector<RecordAttribute> attributes = {};
    std::vector<RecordRelationship> relationships = {};
    mutable std::vector<std::shared_ptr<const RecordSchema>> subtypes = {};
};

} // namespace Quillby
