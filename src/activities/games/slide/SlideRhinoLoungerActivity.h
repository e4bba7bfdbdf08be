#pragma once

#include "activities/games/slide/SlideGame.h"

namespace Quillby {

/// Asks for one of four words. The word that was found gives its place to the next of those that wait behind them.
class SlideRhinoLoungerActivity : public ACTIVITY_BASE(SlideGame<DragAndDropWordActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const DragAndDropWordActivityConfig& config) override;

    std::optional<SlideRhinoLoungerLoopVariables> loopVariables;
    WordList shuffledWordList;
    int lastCorrectIndex = -1;
};

} // namespace Quillby
