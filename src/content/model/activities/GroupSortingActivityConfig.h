#pragma once

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// The words that belong in one bin.
struct GroupedWordConfig {
    QString group;
    WordList wordConfigs;

    void Describe(AssetFields& fields);
};

/// The words of one round.
struct RoundWordGroup {
    std::vector<GroupedWordConfig> groupedWordConfigs;

    void Describe(AssetFields& fields);
};

/// One bin. `group` is matched against `GroupedWordConfig::group`; the other two are shown.
struct SortGroup {
    QString group;
    QString title;
    QString value;

    void Describe(AssetFields& fields);
};

/// The bins of one round.
struct RoundSortGroups {
    std::vector<SortGroup> sortGroups;

    void Describe(AssetFields& fields);
};

/// The listening game in which each spoken word goes into a bin. `wordCount` is the number of words a round.
class GroupSortingActivityConfig : public ResponseActivityConfig {
public:
    AudioClip repeatSingleWordAudio;
    AudioClip repeatMultipleWordsAudio;
    std::vector<RoundWordGroup> roundWordGroups;
    std::vector<RoundSortGroups> roundSortGroups;

    void UpdateValues(const ActivityConfigData& data) override { UpdateValuesAndResponses(data); }
    bool GetIsAudio() const override { return true; }
    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
