#include "content/model/catalogue/ContentDefinition.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void ContentDefinition::SetParentIdentifiers(const IDefinition& unit, const IDefinition& lesson)
{
    parentUnitIdentifier = unit.Identifier();
    parentLessonIdentifier = lesson.Identifier();
}

void ContentDefinition::Describe(AssetFields& fields)
{
    fields("identifier", identifier);
    fields("level", level);
    fields("parentUnitIdentifier", parentUnitIdentifier);
    fields("parentLessonIdentifier", parentLessonIdentifier);
    fields("thumbnailIcon", thumbnailIcon);
    fields("displayText", displayText);
}

} // namespace Quillby
