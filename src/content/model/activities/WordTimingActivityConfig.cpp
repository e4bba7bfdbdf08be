/*
 * Maps the nested data of the word timing game to asset fields: the activity holds rounds, a round
 * holds targets, and a target holds its word and distractors. Each level names only its own
 * members.
 */
#include "content/model/activities/WordTimingActivityConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void TimingWordConfig::Describe(AssetFields& fields)
{
    fields("wordConfig", wordConfig);
    fields("distractors", distractors);
}

void RoundWordConfigs::Describe(AssetFields& fields)
{
    fields("timingWordConfigs", timingWordConfigs);
}

void WordTimingActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("recapSingleWordAudio", recapSingleWordAudio);
    fields("recapMultipleWordsAudio", recapMultipleWordsAudio);
    fields("roundWordConfigs", roundWordConfigs);
}

} // namespace Quillby
