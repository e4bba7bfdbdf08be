/*
 * Names the two repeat clips as asset fields, after those that the response activity base
 * describes.
 */
#include "content/model/activities/TypeWordActivityConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void TypeWordActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("repeatSingleWordAudio", repeatSingleWordAudio);
    fields("repeatMultipleWordsAudio", repeatMultipleWordsAudio);
}

} // namespace Quillby
