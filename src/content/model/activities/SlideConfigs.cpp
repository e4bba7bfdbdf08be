/*
 * Copies activity data into the missing-letter and sound-sorting configurations and names their
 * asset fields. Each override lets its base handle the shared members first, then deals with the
 * rest.
 */
#include "content/model/activities/SlideConfigs.h"

#include "content/model/activities/ActivityConfigData.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

void DragAndDropSpecifiedActivityConfig::UpdateValues(const ActivityConfigData& data)
{
    ActivityConfig::UpdateValues(data);
    // `GetLearningWords` is built from this letter, so its answer changes with the update.
    letterToRemove = data.letterToRemove;
    correctAudio = data.correctAudio;
}

void DragAndDropSpecifiedActivityConfig::Describe(AssetFields& fields)
{
    ActivityConfig::Describe(fields);
    fields("letterToRemove", letterToRemove);
    fields("correctAudio", correctAudio);
}

void SoundSortingActivityConfig::UpdateValues(const ActivityConfigData& data)
{
    // The words of option one are the inherited `words`, so only option two's list is copied here.
    UpdateValuesAndResponses(data);
    optionTwoWords = data.optionTwoWords;
    optionOneSound = data.optionOneSound;
    optionTwoSound = data.optionTwoSound;
}

void SoundSortingActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("optionTwoWords", optionTwoWords);
    fields("optionOneSound", optionOneSound);
    fields("optionTwoSound", optionTwoSound);
}

} // namespace Quillby
