#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/choice/ChoiceVariables.h"
#include "content/model/activities/ChoiceConfigs.h"

namespace Quillby {

/// Deals three pictures a round: first one without the sound, then two with it. The graph shuffles them.
/// A configuration with a single word of the sound gives only that one.
class MultiSelectActivity : public ACTIVITY_OF(MultiSelectActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const MultiSelectActivityConfig& config) override;

    std::optional<MultiSelectLoopVariables> loopVariables;
    WordList correctImageList;
    WordList incorrectImageList;
};

} // namespace Quillby
