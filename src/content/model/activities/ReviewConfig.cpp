/*
 * Joins a review's four typed game lists into one sequence of base-class pointers, sums the words
 * over that sequence, and maps the lists to asset fields.
 */
#include "content/model/activities/ReviewConfig.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

std::vector<std::shared_ptr<ActivityConfig>> ReviewConfig::Configs() const
{
    std::vector<std::shared_ptr<ActivityConfig>> configs;
    const auto append = [&configs](const auto&... lists) {
        (configs.insert(configs.end(), lists.begin(), lists.end()), ...);
    };
    // The argument order is the playing order. A list missing here would drop out of the word
    // count too, since `GetWordCount` sums over this sequence.
    append(soundSortingConfigs, multiSelectConfigs, missingLetterConfigs, letterMatchingConfigs);
    return configs;
}

int ReviewConfig::GetWordCount() const
{
    int count = 0;
    for (const auto& config : Configs())
        count += config->wordCount;
    return count;
}

void ReviewConfig::Describe(AssetFields& fields)
{
    fields("name", name);
    fields("soundSortingConfigs", soundSortingConfigs);
    fields("multiSelectConfigs", multiSelectConfigs);
    fields("missingLetterConfigs", missingLetterConfigs);
    fields("letterMatchingConfigs", letterMatchingConfigs);
}

} // namespace Quillby
