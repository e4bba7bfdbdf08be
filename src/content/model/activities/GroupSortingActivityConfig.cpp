/*
 * Names the fields of the sorting game's nested data. The configuration adds word groups and sort
 * groups to the response fields, and each nested type lists its own members, so a new field
 * belongs in the `Describe` of the type that holds it.
 */
#include "content/model/activities/GroupSortingActivityConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void GroupedWordConfig::Describe(AssetFields& fields)
{
    fields("group", group);
    fields("wordConfigs", wordConfigs);
}

void RoundWordGroup::Describe(AssetFields& fields)
{
    fields("groupedWordConfigs", groupedWordConfigs);
}

void SortGroup::Describe(AssetFields& fields)
{
    fields("group", group);
    fields("title", title);
    fields("value", value);
}

void RoundSortGroups::Describe(AssetFields& fields)
{
    fields("sortGroups", sortGroups);
}

void GroupSortingActivityConfig::Describe(AssetFields& fields)
{
    ResponseActivityConfig::Describe(fields);
    fields("repeatSingleWordAudio", repeatSingleWordAudio);
    fields("repeatMultipleWordsAudio", repeatMultipleWordsAudio);
    fields("roundWordGroups", roundWordGroups);
    fields("roundSortGroups", roundSortGroups);
}

} // namespace Quillby
