/*
 * Describes the stored form of a missed word, and turns its miss count into a review length
 * through a configured table.
 */
#include "learners/account/IncorrectWord.h"

#include "content/model/activities/ReviewWordCountConfig.h"
#include "core/persistence/RecordSchema.h"
#include "engine/assets/AssetJson.h"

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

// Looks `count` up in the table and leaves the field itself unchanged. The result is worked out
// anew at each call, since Profile::AddIncorrectWord() can raise `count` in between.
int IncorrectWord::GetEvaluatedCount() const
{
    const auto table = AssetJson::LoadResource<ReviewWordCountConfig>(ReviewResourceDefines::WORD_COUNT_CONFIG);
    return table->GetFinalCount(count);
}

} // namespace Quillby
