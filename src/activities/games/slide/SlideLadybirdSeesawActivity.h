#pragma once

#include "activities/games/slide/SlideGame.h"

namespace Quillby {

/// Offers one letter in every round, first, and after it two more from a shuffled pool.
class SlideLadybirdSeesawActivity : public ACTIVITY_BASE(SlideGame<DragAndDropFailableActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const DragAndDropFailableActivityConfig& config) override;
    /// Whether the letter may stand beside the one asked for.
    bool IsRival(const WordPtr& letter) const;
    WordList Rivals() const;

    std::optional<SlideLadybirdSeesawLoopVariables> loopVariables;
    WordList shuffledLetterList;
    WordPtr firstLetterConfig;
    /// The next unread entry of the pool, which starts again when it runs out.
    int letterIndex = 0;
};

} // namespace Quillby
