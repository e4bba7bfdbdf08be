/*
 * Loads the default course preference from a built-in JSON resource.
 */
#include "core/config/DefaultCoursePreferenceConfig.h"

#include "core/config/ConfigAsset.h"

namespace Quillby {

DefaultCoursePreferenceConfig DefaultCoursePreferenceConfig::Load()
{
    return LoadConfigAsset<DefaultCoursePreferenceConfig>("Core/DefaultCoursePreferenceConfig");
}

void DefaultCoursePreferenceConfig::Describe(AssetFields& fields)
{
    // The text is the key in that resource, so the two must change together.
    fields("defaultCoursePreference", defaultCoursePreference);
}

} // namespace Quillby
