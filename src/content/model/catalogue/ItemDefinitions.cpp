#include "content/model/catalogue/ItemDefinitions.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void ActivityDefinition::Describe(AssetFields& fields)
{
    ContentDefinition::Describe(fields);
    fields("activityType", activityType);
    fields("activitySubType", activitySubType);
}

void BookDefinition::Describe(AssetFields& fields)
{
    ContentDefinition::Describe(fields);
    fields("coverColor", coverColor);
}

void RewardDefinition::Describe(AssetFields& fields)
{
    ContentDefinition::Describe(fields);
    fields("activityType", activityType);
    fields("presentIcon", presentIcon);
    fields("unlockRequirement", unlockRequirement);
    fields("progressCount", progressCount);
}

} // namespace Quillby
