#pragma once

#include <memory>
#include <vector>

namespace Quillby {

struct RecordSchema;

/// The base of every record that is exchanged with the backend or kept in a file.
///
/// A record type also has a static `TypeSchema()`, which names its members for the serializer.
struct IWebData {
    IWebData() = default;
    IWebData(const IWebData&) = default;
    IWebData& operator=(const IWebData&) = default;
    virtual ~IWebData() = default;

    /// The schema of the record's run-time type.
    virtual const RecordSchema& Schema() const = 0;

    int id = 0; ///< The record's id on the backend; 0 until the backend has it.
};

template <typename T>
using RecordList = std::vector<std::shared_ptr<T>>;

} // namespace Quillby
