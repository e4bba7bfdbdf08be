/*
 * Names an assignment's attributes and its links to a learner and to its items, so that generic
 * record code can read and create it.
 */
#include "learners/account/Assignment.h"

#include "core/persistence/RecordSchema.h"

namespace Quillby {

const RecordSchema& Assignment::TypeSchema()
{
    // Built at the first call and kept until exit, so callers may hold on to the reference.
    static const RecordSchema schema{
        .type = "assignment",
        .create = RecordSchema::Make<Assignment>,
        .attributes = {{"name", &Assignment::name},
                       {"startMessage", &Assignment::startMessage},
                       {"endMessage", &Assignment::endMessage},
                       {"completed", &Assignment::completed},
                       {"createdAt", &Assignment::createdAt},
                       {"updatedAt", &Assignment::updatedAt}},
        .relationships = {{"profile", &Assignment::profile},
                          {"assignmentActivities", &Assignment::assignmentActivities}},
    };
    return schema;
}

} // namespace Quillby
