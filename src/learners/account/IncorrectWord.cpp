#include "learners/account/IncorrectWord.h"

#include "core/persistence/RecordSchema.h"

namespace Quillby {

const RecordSchema& IncorrectWord::TypeSchema()
{
    static const RecordSchema schema{
        .type = "incorrectword",
        .create = RecordSchema::Make<IncorrectWord>,
        .attributes = {{"identifier", &IncorrectWord::identifier},
                       {"gameType", &IncorrectWord::gameType},
                       {"unit", &IncorrectWord::unit},
                       {"world", &IncorrectWord::world},
                       {"count", &IncorrectWord::count},
                       {"word", &IncorrectWord::word},
                       {"updatedAt", &IncorrectWord::updatedAt},
                       {"createdAt", &IncorrectWord::createdAt},
                       {"loggedAt", &IncorrectWord::loggedAt}},
    };
    return schema;
}

} // namespace Quillby
