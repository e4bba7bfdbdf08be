#pragma once

#include "core/persistence/IWebData.h"

#include <QByteArray>

#include <stdexcept>

class QJsonObject;

namespace Quillby {

/// A text is not a JSON:API document of the expected type. The message never quotes the text, which
/// may hold a token.
class JsonApiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one serializer, for files and request bodies alike: compact JSON:API documents in UTF-8.
///
/// Absent values are left out and keep their defaults when read. Ids are written as strings and read
/// from strings or numbers. Keys and type names are read in any letter case, as the backend spells
/// some differently ("incorrectwords").
///
/// A document may hold only one resource of a type and id, but records can share an id: every unsent
/// one has id 0. Repeats are written as "0#2", "0#3" and so on, and read back without the suffix.
namespace JsonApi {

/// The top-level object of any document.
QJsonObject Parse(const QByteArray& json);

namespace Detail {

QByteArray WriteOne(const IWebData* record, const RecordSchema& declared);
QByteArray WriteList(const RecordList<IWebData>& records, const RecordSchema& declared);
std::shared_ptr<IWebData> ReadOne(const QByteArray& json, const RecordSchema& declared);
RecordList<IWebData> ReadList(const QByteArray& json, const RecordSchema& declared);

} // namespace Detail

template <typename T>
QByteArray Serialize(const std::shared_ptr<T>& record)
{
    return Detail::WriteOne(record.get(), T::TypeSchema());
}

template <typename T>
QByteArray Serialize(const RecordList<T>& records)
{
    return Detail::WriteList(RecordList<IWebData>(records.begin(), records.end()), T::TypeSchema());
}

/// `Data` is `std::shared_ptr<Record>` or `RecordList<Record>`. Never yields a null record.
template <typename Data>
Data Deserialize(const QByteArray& json)
{
    if constexpr (requires { typename Data::element_type; }) {
        using Record = typename Data::element_type;
        return std::static_pointer_cast<Record>(Detail::ReadOne(json, Record::TypeSchema()));
    } else {
        using Record = typename Data::value_type::element_type;
        Data records;
        for (const auto& record : Detail::ReadList(json, Record::TypeSchema()))
            records.push_back(std::static_pointer_cast<Record>(record));
        return records;
    }
}

} // namespace JsonApi
} // namespace Quillby
