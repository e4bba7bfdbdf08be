/*
 * Derives an activity's id from its identifier, and describes the record's fields for storage and
 * transfer.
 */
#include "learners/account/Activity.h"

#include "core/persistence/RecordSchema.h"

namespace Quillby {
namespace {

/// 32-bit FNV-1a. qHash() will not do: it differs between processors and Qt versions.
int StableHash(const QString& text)
{
    quint32 hash = 2166136261U;
    // Working on UTF-8 bytes, cast to unsigned, keeps the result independent of whether char is
    // signed; the multiplication wraps modulo 2^32.
    for (const QByteArray bytes = text.toUtf8(); const char byte : bytes)
        hash = (hash ^ static_cast<quint8>(byte)) * 16777619U;
    // The upper half of the unsigned range becomes a negative id.
    return static_cast<int>(hash);
}

} // namespace

Activity::Activity(const QString& identifier) : identifier{identifier}
{
    id = StableHash(identifier);
}

const RecordSchema& Activity::TypeSchema()
{
    static const RecordSchema schema{
        .type = "activity",
        .create = RecordSchema::Make<Activity>,
        .attributes = {{"identifier", &Activity::identifier},
                       {"createdAt", &Activity::createdAt},
                       {"updatedAt", &Activity::updatedAt}},
    };
    return schema;
}

} // namespace Quillby
