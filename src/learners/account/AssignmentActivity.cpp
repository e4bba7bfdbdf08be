/*
 * Maps the field names of an assignment item to its members through one schema shared by all
 * instances.
 */
#include "learners/account/AssignmentActivity.h"

#include "core/persistence/RecordSchema.h"

namespace Quillby {

const RecordSchema& AssignmentActivity::TypeSchema()
{
    // `createdAt` is listed because Equals() compares it along with the id.
    static const RecordSchema schema{
        .type = "assignmentactivity",
        .create = RecordSchema::Make<AssignmentActivity>,
        .attributes = {{"identifier", &AssignmentActivity::identifier},
                       {"completed", &AssignmentActivity::completed},
                       {"createdAt", &AssignmentActivity::createdAt},
                       {"updatedAt", &AssignmentActivity::updatedAt}},
    };
    return schema;
}

} // namespace Quillby
