/*
 * Joins enumerator names into addresses such as "WordSearchActivityGarden", so renaming an
 * enumerator changes the address.
 */
#include "content/model/activities/ActivityType.h"

#include "engine/assets/EnumNames.h"

namespace Quillby {

QString TemplateKey(ActivityType type, ActivitySubType subType)
{
    return subType == ActivitySubType::None ? EnumName(type) : EnumName(type) + EnumName(subType);
}

} // namespace Quillby
