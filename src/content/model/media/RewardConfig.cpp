/*
 * Lists the stored fields of a reward's payload: its name and game.
 */
#include "content/model/media/RewardConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void RewardConfig::Describe(AssetFields& fields)
{
    fields("name", name);
    fields("rewardType", rewardType);
}

} // namespace Quillby
