/*
 * Finds the practice count for a missed word in a table of ranges, and names the table's asset
 * fields.
 */
#include "content/model/activities/ReviewWordCountConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void IncorrectWordCountConversion::Describe(AssetFields& fields)
{
    fields("from", from);
    fields("to", to);
    fields("finalCount", finalCount);
}

int ReviewWordCountConfig::GetFinalCount(int originalCount) const
{
    for (const IncorrectWordCountConversion& row : incorrectWordCountConversions) {
        // `to` is exclusive: with the default rows, 3 misses pass over {1, 3, 1} and give 2, while
        // 0 or 999 match no row.
        if (row.from <= originalCount && originalCount < row.to)
            return row.finalCount;
    }
    return -1;
}

void ReviewWordCountConfig::Describe(AssetFields& fields)
{
    fields("incorrectWordCountConversions", incorrectWordCountConversions);
}

} // namespace Quillby
