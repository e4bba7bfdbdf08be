#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/splitword/SplitWordDealer.h"
#include "content/model/activities/SplitWordConfigs.h"

namespace Quillby {

/// Asks for the missing half of a pictured word, among three.
class BoardBurstActivity : public ACTIVITY_OF(BoardBurstActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const BoardBurstActivityConfig& config) override;

    std::optional<SplitWordDealer> dealer;
    std::optional<BoardBurstLoopVariables> loopVariables;
    /// Supplies the wrong options when the configuration has no incorrect words.
    WordList shuffledWordList;
    WordList incorrectWordList;
};

} // namespace Quillby
