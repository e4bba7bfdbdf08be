#pragma once

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// The two typing games. Missed words come again, announced by one of the repeat clips.
class TypeWordActivityConfig : public ResponseActivityConfig {
public:
    AudioClip repeatSingleWordAudio;
    AudioClip repeatMultipleWordsAudio;

    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
