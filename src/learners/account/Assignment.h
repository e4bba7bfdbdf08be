#pragma once

#include "learners/account/AssignmentActivity.h"
#include "learners/account/Profile.h"

namespace Quillby {

/// The items that a teacher has set for one learner. The app only reads these.
struct Assignment : IWebData {
    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    bool Equals(const Assignment* other) const { return other && name == other->name && createdAt == other->createdAt; }

    QString name;
    QString startMessage; ///< Announces the assignment.
    QString endMessage;   ///< Celebrates its end.
    bool completed = false;
    std::shared_ptr<Profile> profile;
    RecordList<AssignmentActivity> assignmentActivities;
    DateTime createdAt;
    DateTime updatedAt;
};

} // namespace Quillby
