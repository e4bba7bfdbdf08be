/*
 * Carries the unscramble game's own data both ways, from a record and through named fields, each
 * time after the inherited step. A new member needs a line in both methods and a counterpart in
 * `ActivityConfigData`, or it is lost on one of the ways.
 */
#include "content/model/activities/DragAndDropLetterActivityConfig.h"

#include "content/model/activities/ActivityConfigData.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

void WordDistractorsPair::Describe(AssetFields& fields)
{
    fields("word", word);
    fields("wordBreakdown", wordBreakdown);
    fields("distractors", distractors);
}

void DragAndDropLetterActivityConfig::UpdateValues(const ActivityConfigData& data)
{
    // Also brings `rounds` and `roundCompleteAudio`, which belong to the base class and are
    // therefore not repeated below.
    UpdateValuesAndResponses(data);
    wordDistractorsPairsFirstRound = data.wordDistractorsPairsFirstRound;
    wordDistractorsPairsSecondRound = data.wordDistractorsPairsSecondRound;
    wordsSecondRound = data.wordsSecondRound;
    isFirstSceneVersion = data.isFirstSceneVersion;
    recapOneAudio = data.recapOneAudio;
    recapMoreAudio = data.recapMoreAudio;
}

void DragAndDropLetterActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("wordDistractorsPairsFirstRound", wordDistractorsPairsFirstRound);
    fields("wordDistractorsPairsSecondRound", wordDistractorsPairsSecondRound);
    fields("wordsSecondRound", wordsSecondRound);
    fields("isFirstSceneVersion", isFirstSceneVersion);
    fields("recapOneAudio", recapOneAudio);
    fields("recapMoreAudio", recapMoreAudio);
}

} // namespace Quillby
