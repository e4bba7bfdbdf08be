#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/splitword/SplitWordDealer.h"
#include "content/model/activities/SplitWordConfigs.h"

namespace Quillby {

/// Asks for the missing half among three. The right one is never in the same place twice running.
class SplitUnscrambleGiraffeNeckActivity : public ACTIVITY_OF(SplitUnscrambleActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const SplitUnscrambleActivityConfig& config) override;

    std::optional<SplitWordDealer> dealer;
    WordList incorrectWordList;
    int lastPosition = 0;
};

} // namespace Quillby
