/*
 * Adds the puzzle's unfit words to the asset fields that its response base describes.
 */
#include "content/model/activities/SplitWordConfigs.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void PuzzleActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("unfitWords", unfitWords);
}

} // namespace Quillby
