/*
 * Adds the second word list to the asset fields that the response activity base describes.
 */
#include "content/model/activities/RhinoCatchActivityConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void RhinoCatchActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("optionTwoWords", optionTwoWords);
}

} // namespace Quillby
