#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/choice/ChoiceVariables.h"
#include "content/model/activities/ChoiceConfigs.h"

namespace Quillby {

/// Deals each word's letters scrambled, for the child to put in order.
class KnockoutBirdEggsActivity : public ACTIVITY_OF(KnockoutActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const KnockoutActivityConfig& config) override;

    std::optional<KnockoutLoopVariables> loopVariables;
    WordList correctWordList;
};

} // namespace Quillby
