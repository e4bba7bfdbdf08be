#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/splitword/SplitWordDealer.h"
#include "content/model/activities/SplitWordConfigs.h"

namespace Quillby {

/// Asks for the missing half among as many options as there are rounds. The right one is in each place once.
class PuzzleMeerkatMatchingActivity : public ACTIVITY_OF(PuzzleActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const PuzzleActivityConfig& config) override;

    std::optional<SplitWordDealer> dealer;
    WordList shuffledWordList;
    /// Where the right option has yet to be, in the order in which it will be there.
    std::vector<int> freePositions;
};

} // namespace Quillby
