/*
 * Holds one assigned item and whether it is completed; its record layout comes from a static
 * schema.
 */
#pragma once

#include "core/persistence/DateTime.h"
#include "core/persistence/IWebData.h"

#include <QString>

namespace Quillby {

/// One content item of an assignment.
struct AssignmentActivity : IWebData {
    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    // A null is never equal; the identifier and `completed` play no part.
    bool Equals(const AssignmentActivity* other) const
    {
        return other && id == other->id && createdAt == other->createdAt;
    }

    QString identifier;
    bool completed = false;
    DateTime createdAt;
    DateTime updatedAt;
};

} // namespace Quillby
