/*
 * Extends the inherited board steps, for copying and for describing, with the one sound that the
 * multi-select game asks about.
 */
#include "content/model/activities/ChoiceConfigs.h"

#include "content/model/activities/ActivityConfigData.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

void MultiSelectActivityConfig::UpdateValues(const ActivityConfigData& data)
{
    UpdateValuesAndBoard(data);
    answerPhoneme = data.answerPhoneme;
}

void MultiSelectActivityConfig::Describe(AssetFields& fields)
{
    BoardActivityConfig::Describe(fields);
    fields("answerPhoneme", answerPhoneme);
}

} // namespace Quillby
