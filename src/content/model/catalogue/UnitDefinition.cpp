/*
 * Lists the stored fields of a unit, with its lessons as a nested list.
 */
#include "content/model/catalogue/UnitDefinition.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void UnitDefinition::Describe(AssetFields& fields)
{
    fields("identifier", identifier);
    fields("level", level);
    fields("lessons", lessons);
}

} // namespace Quillby
