#pragma once

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// A target word and the texts shown beside it.
struct TimingWordConfig {
    WordPtr wordConfig;
    QStringList distractors;

    void Describe(AssetFields& fields);
};

/// The targets of one round.
struct RoundWordConfigs {
    std::vector<TimingWordConfig> timingWordConfigs;

    void Describe(AssetFields& fields);
};

/// The listening game in which the spoken word is tapped among targets that come and go.
class WordTimingActivityConfig : public ResponseActivityConfig {
public:
    AudioClip recapSingleWordAudio;
    AudioClip recapMultipleWordsAudio;
    std::vector<RoundWordConfigs> roundWordConfigs;

    void UpdateValues(const ActivityConfigData& data) override { UpdateValuesAndResponses(data); }
    bool GetIsAudio() const override { return true; }
    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
