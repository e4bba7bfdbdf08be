#pragma once

#include "core/persistence/DateTime.h"
#include "core/persistence/IWebData.h"

#include <QString>

namespace Quillby {

/// One content item, of any kind, that a learner has completed.
struct Activity : IWebData {
    Activity() = default;
    /// Derives `id` from the identifier, the same on every run and device.
    explicit Activity(const QString& identifier);

    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    /// Two records are equal when they are about the same item.
    bool Equals(const Activity* other) const { return other && identifier == other->identifier; }

    QString identifier;
    const DateTime createdAt;
    DateTime updatedAt; ///< The backend's time; the latest names the item played last.
};

} // namespace Quillby
